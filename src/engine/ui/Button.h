#pragma once
// A clickable element: clicks come from the UI event system (pointer down and up over it). The
// look tints the target graphic (the Image on the same node unless set): normal, pressed while a
// pointer holds it, disabled while not interactable (itself or through a canvas group).
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiAction.h"

namespace plenora::engine {

class Button : public Component, public IPointerClickHandler {
 public:
  UiAction& OnClick() { return onClick_; }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Its own flag and every canvas group above it.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  void SetTargetGraphic(Graphic* graphic) { target_ = graphic; }
  Color normalTint = Color::White();
  Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  // Clicks as if a pointer had pressed and released it (keyboard shortcuts, the demo driver).
  void Press();

  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;
  void OnPointerClick(const PointerEventData&) override;

 protected:
  void Awake() override;
  void LateUpdate(float) override { ApplyLook(); }
  void OnDisable() override;

 private:
  void ApplyLook();
  UiAction onClick_;
  Handle<Graphic> target_;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace plenora::engine

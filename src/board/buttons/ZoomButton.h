#pragma once
// The pair of zoom buttons: each press queues zoomDelta of zoom, which the board applies
// gradually. On a picture that cannot zoom the pair is hidden (through a canvas group of its own,
// so that whoever shows or hides the node keeps doing so).
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace plenora {

class ZoomButton : public engine::Component {
 public:
  engine::Button* increaseButton = nullptr;
  engine::Button* decreaseButton = nullptr;
  float zoomDelta = 1.0f;

  bool IsInteractable() const;
  // Whether the board can zoom at all (its largest zoom is above 1).
  bool IsAvailable() const;
  void IsInteractable(bool value);
  void Show() { Trigger("Show"); }
  void ResetAnimations() { Trigger("Default"); }
  void Highlight() { Trigger("Highlight"); }
  // The presses, also reached by the + and - keys.
  void ZoomIn() { Apply(zoomDelta); }
  void ZoomOut() { Apply(-zoomDelta); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate(float) override;

 private:
  void Apply(float delta);
  void Trigger(const char* name);
  engine::CanvasGroup* group = nullptr;
  int shown = -1;  // what the group shows now; -1 before the first frame
};

}  // namespace plenora

#pragma once
// The pair of zoom buttons: each press queues zoomDelta of zoom, which the board applies
// gradually.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace plenora {

class ZoomButton : public engine::Component {
 public:
  engine::Button* increaseButton = nullptr;
  engine::Button* decreaseButton = nullptr;
  float zoomDelta = 1.0f;

  bool IsInteractable() const;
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

 private:
  void Apply(float delta);
  void Trigger(const char* name);
};

}  // namespace plenora

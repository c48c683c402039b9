#pragma once
// A button that appears and goes with its animator's "Show" and "Hide" clips; it can be pressed
// only once it has fully appeared.
#include <string>

#include "engine/anim/IAnimatorEventListener.h"
#include "engine/core/Component.h"
#include "engine/ui/UiAction.h"

namespace plenora {

namespace engine {
class Animator;
class Button;
}  // namespace engine

class SimpleAnimatedButton : public engine::Component, public engine::IAnimatorEventListener {
 public:
  engine::UiAction OnInteractionComplete;
  engine::Animator* animator = nullptr;  // both found on the same node when not set
  engine::Button* button = nullptr;

  bool IsInteractable() const;
  void IsInteractable(bool interactable);
  void Show(float delay = 0.0f);  // the clip carries its own timing; `delay` is kept for callers
  void Hide();

  void OnAnimatorEvent(const std::string& name) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();
};

}  // namespace plenora

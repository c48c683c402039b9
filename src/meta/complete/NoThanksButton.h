#pragma once
// The quiet way out of a gift screen: it appears only after a delay, can be pressed once it has
// fully appeared, and reports the press through OnInteractionComplete.
#include <string>

#include "engine/anim/IAnimatorEventListener.h"
#include "engine/core/Component.h"
#include "engine/ui/UiAction.h"

namespace plenora {

namespace engine {
class Animator;
class Button;
}  // namespace engine

class NoThanksButton : public engine::Component, public engine::IAnimatorEventListener {
 public:
  engine::UiAction OnInteractionComplete;

  // Both on the button's own node, looked up on first use.
  engine::Button* Button();
  engine::Animator* Animator();
  bool IsInteractable();
  void IsInteractable(bool interactable);

  void Show(float delay);
  void Hide();

  void OnAnimatorEvent(const std::string& name) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnClick();
  void Trigger(const char* name);

  engine::Button* button_ = nullptr;
  engine::Animator* animator_ = nullptr;
  bool subscribed_ = false;
};

}  // namespace plenora

#pragma once
// The finished picture as a turning object. The engine draws flat UI only, so the picture's
// turn about the up axis shows as the card narrowing and widening (x scale = cos of the yaw);
// what the model shows is whatever is placed under its node.
#include <functional>
#include <string>

#include "engine/anim/IAnimatorEventListener.h"
#include "engine/core/Component.h"

namespace plenora {

namespace engine {
class Animator;
}

class UILevelCompleteScreenModel : public engine::Component, public engine::IAnimatorEventListener {
 public:
  engine::Animator* animator = nullptr;  // the intro: trigger "Intro", end event "Animator_OnIntroEnded"
  std::function<void()> OnAnimationCompleted;

  // Degrees about the up axis.
  float Yaw() const { return yaw_; }
  void Yaw(float degrees);

  // Plays the intro; without an intro clip it counts as ended at once.
  void PlayAnimation();
  // Ends the intro: the animator goes quiet and OnAnimationCompleted is raised.
  void StopAnimation();

  void OnAnimatorEvent(const std::string& name) override;

 protected:
  void Awake() override;

 private:
  float yaw_ = 0.0f;
};

}  // namespace plenora

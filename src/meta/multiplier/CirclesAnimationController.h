#pragma once
// A one-shot flash of circles where the arrow stopped. Activating it plays the flash; the end of
// the flash calls back and switches it off again.
#include <functional>

#include "engine/anim/IAnimatorEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace plenora {

namespace engine {
class Animator;
class Node;
}  // namespace engine

class CirclesAnimationController : public engine::Component, public engine::IAnimatorEventListener {
 public:
  static constexpr const char* kTrigger = "Flash";
  static constexpr const char* kEndEvent = "Animator_OnFlashed";

  engine::Animator* animator = nullptr;      // the one on this node when not set
  engine::Node* rectTransform = nullptr;     // this node when not set
  std::function<void()> onCompleted;
  bool isPlaying = false;

  // Ignored while a flash plays. `position` is in world space.
  void PlayOneShot(engine::Vec2 position, std::function<void()> onCompleted);
  void OnAnimationCompleted();

  void OnAnimatorEvent(const std::string& name) override;

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace plenora

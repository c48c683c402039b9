#pragma once
// Moves its node toward a target at a constant speed; on the target it calls back every frame
// for as long as it keeps following.
#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace plenora {

namespace engine {
class Node;
}  // namespace engine

enum class FollowState { None = 0, Following = 1 };

class Follower : public engine::Component {
 public:
  engine::Node* target = nullptr;
  float speed = 100.0f;  // world units per second
  bool activateOnAwake = false;

  engine::Node* Target() const { return target; }
  void Target(engine::Node* value) { target = value; }
  float Speed() const { return speed; }
  void Speed(float value) { speed = value; }
  FollowState State() const { return state; }
  bool IsFollowing() const { return state == FollowState::Following; }
  void IsFollowing(bool value) { state = value ? FollowState::Following : FollowState::None; }
  void AddOnReachedListener(engine::Callback<> listener) { onReached.Add(std::move(listener)); }
  void RemoveOnReachedListener(const engine::Callback<>& listener) { onReached.Remove(listener); }

 protected:
  void Awake() override;
  void Update(float deltaTime) override;

 private:
  engine::CallbackList<> onReached;
  FollowState state = FollowState::None;
};

}  // namespace plenora

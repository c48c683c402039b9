/*
 * Steps the node straight toward the target's current world position on each update, so a moving
 * target is chased.
 */
#include "frame/ui/layout/Follower.h"

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"

namespace plenora {

void Follower::Awake() {
  if (activateOnAwake) state = FollowState::Following;
}

void Follower::Update(float deltaTime) {
  if (state != FollowState::Following || !target) return;
  engine::RectTransform& own = Transform();
  const engine::Vec2 goal = target->Transform().WorldPosition();
  const engine::Vec2 e = goal - own.WorldPosition();
  const float step = deltaTime * speed;
  const float distance = e.Length();
  // At speed 100 a 0.02 s frame steps 2 units: from 5 away it moves 2, from 1.5 it lands exactly.
  if (distance > step) {
    own.SetWorldPosition(own.WorldPosition() + e * (step / distance));
  } else {
    own.SetWorldPosition(goal);
    onReached.Invoke();
  }
}

}  // namespace plenora

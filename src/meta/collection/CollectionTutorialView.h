#pragma once
// The first visit's pointer: a copy of the next level's button laid over the real one, with a
// tapping hand on it. The copy follows the real button while the map scrolls.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"

namespace plenora {

namespace engine {
class Animator;
class Node;
}  // namespace engine

class LevelButton;

class CollectionTutorialView : public engine::Component {
 public:
  LevelButton* levelButton = nullptr;  // the copy
  engine::Node* canvas = nullptr;      // what the copy and the hand are placed in (this node when not set)
  engine::Animator* Hand = nullptr;    // "Show", then "Tap" for as long as it lives

  // `screenPosition` is the target's centre on the screen. False when the target has no level.
  bool Initialize(LevelButton& target, engine::Vec2 screenPosition);

 protected:
  void Awake() override;
  void LateUpdate(float deltaTime) override;
  void OnDestroy() override;

 private:
  void OnLevelTap();
  void OnHandEvent(const std::string& name);
  void PlaceAt(engine::Vec2 screenPosition);

  engine::Handle<LevelButton> target_;
};

}  // namespace plenora

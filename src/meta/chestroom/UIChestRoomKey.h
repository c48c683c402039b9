#pragma once
// One key icon of the chest room: lit (golden) while the player holds that key.
#include "engine/core/Component.h"

namespace plenora {

namespace engine {
class Animator;
class Node;
}  // namespace engine

class UIChestRoomKey : public engine::Component {
 public:
  engine::Node* goldenImage = nullptr;
  engine::Animator* animator = nullptr;  // triggers "Show", "Hide"

  bool IsActive() const { return isActive_; }
  void Show();
  void Hide();

 private:
  void Trigger(const char* name);
  bool isActive_ = false;
};

}  // namespace plenora

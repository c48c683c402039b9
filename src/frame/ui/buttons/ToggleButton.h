#pragma once
// One tab of a tab bar: its click names its index, and its look follows whether it is the
// selected one (sprite, label size and colour, and a dot shown only when selected).
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "frame/ui/buttons/IndexClickEvent.h"

namespace plenora {

namespace engine {
class Button;
class Image;
class Node;
class Text;
class Texture;
}  // namespace engine

class ToggleButton : public engine::Component {
 public:
  engine::Button* button = nullptr;  // the one on the tab's node when not set
  engine::Image* image = nullptr;
  engine::Node* dot = nullptr;
  engine::Text* label = nullptr;
  std::shared_ptr<engine::Texture> activeSprite;
  float activeFont = 44.0f;  // the game has one font family: a tab's font is its size
  engine::Color activeFontColor = engine::Color::White();
  std::shared_ptr<engine::Texture> inactiveSprite;
  float inactiveFont = 40.0f;
  engine::Color inactiveFontColor = engine::Color::White();
  int index = 0;
  bool isActive = false;

  IndexClickEvent OnButtonClicked;

  void Initialize(int index) { this->index = index; }
  void SetActive(bool active);
  // Redraws the current state from the sprites and colours (after a style changed them).
  void UpdateView();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();
};

}  // namespace plenora

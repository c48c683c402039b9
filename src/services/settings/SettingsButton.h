#pragma once
// The map's gear: opens the settings screen (the channel's own panel on a channel edition).
#include "engine/core/Component.h"

namespace plenora {

namespace engine {
class Button;
}  // namespace engine

class SettingsButton : public engine::Component {
 public:
  engine::Button* button = nullptr;  // the one on the same node when not set

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();
};

}  // namespace plenora

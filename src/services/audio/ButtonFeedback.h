#pragma once
// Click sound and a light haptic for a button, while enabled.
#include "engine/core/Component.h"

namespace plenora::engine {
class Button;
}

namespace plenora {

class ButtonFeedback : public engine::Component {
 public:
  void SetButton(engine::Button* button) { button_ = button; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();
  engine::Button* button_ = nullptr;
};

}  // namespace plenora

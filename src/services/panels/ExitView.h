#pragma once
// The exit confirmation opened by the back key. While it shows the game is paused (time scale 0);
// closing it restores the time scale from before it opened.
#include "services/panels/PanelBase.h"

namespace plenora {

namespace engine {
class Button;
}

class ExitView : public PanelBase {
 public:
  engine::Button* exitBtn = nullptr;
  engine::Button* cancelBtn = nullptr;
  engine::Button* closeBtn = nullptr;  // optional

  inline static bool IsShowing = false;
  inline static float tmpTimeScale = 1.0f;

  void Show() override;
  void Exit();
  void Cancel();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace plenora

#pragma once
// The exit confirmation opened by the back key. While it shows the game is paused (time scale 0);
// closing it restores the time scale from before it opened.
#include "frame/session/RunningGame.h"
#include "services/panels/PanelBase.h"

namespace plenora {

namespace engine {
class Button;
class Text;
}

class ExitView : public PanelBase {
 public:
  engine::Button* exitBtn = nullptr;
  engine::Button* cancelBtn = nullptr;
  engine::Button* closeBtn = nullptr;  // optional
  engine::Text* note = nullptr;        // optional: whether progress is saved
  static constexpr const char* kSavedText = "你的进度已经保存。";

  static bool& IsShowing() { return RunningGame::Current().exitViewShowing; }  // state: frame/session/RunningGame.h
  static float& tmpTimeScale() { return RunningGame::Current().exitViewTimeScale; }  // state: frame/session/RunningGame.h

  void Show() override;
  void Exit();
  void Cancel();

 protected:
  void Awake() override;
  void Start() override;
  void CloseByBack() override { Cancel(); }
};

}  // namespace plenora

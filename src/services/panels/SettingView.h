#pragma once
// The channel edition's own settings panel: its sound and vibration switches (the channel audio
// manager's, beside the save file's), and its policy pages. While it shows, the channel's
// promotional item is hidden.
#include "frame/session/RunningGame.h"
#include "services/panels/PanelBase.h"

namespace plenora {

namespace engine {
class Button;
class Node;
}  // namespace engine

class SettingView : public PanelBase {
 public:
  engine::Button* closeButton = nullptr;
  engine::Button* privacyButton = nullptr;
  engine::Button* userButton = nullptr;
  engine::Button* musicButton = nullptr;
  engine::Button* vibrateButton = nullptr;
  engine::Node* musicButton_offImage = nullptr;
  engine::Node* vibrateButton_offImage = nullptr;

  static bool& IsShowing() { return RunningGame::Current().settingViewShowing; }  // state: frame/session/RunningGame.h
  static SettingView*& instance() { return RunningGame::Current().settingView; }  // state: frame/session/RunningGame.h

  void Show() override;
  void Hide() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnMusicClicked();
  void OnVibrateClicked();
  void ShowSwitches();
};

}  // namespace plenora

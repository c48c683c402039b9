#pragma once
// The settings: music, sounds and haptics switches (stored at once in the save file), the dark
// style, the policy pages, the consent and a close button.
#include "frame/ui/UIScreen.h"

namespace plenora {

namespace engine {
class Animator;
class Button;
}  // namespace engine

class SettingsToggle;

class UISettingsScreen : public UIScreen {
 public:
  SettingsToggle* soundsToggle = nullptr;
  SettingsToggle* musicToggle = nullptr;
  SettingsToggle* hapticToggle = nullptr;
  SettingsToggle* styleToggle = nullptr;  // on: the "dark" style
  engine::Button* closeButton = nullptr;
  engine::Button* gdprButton = nullptr;
  engine::Button* privacyBtn = nullptr;
  engine::Button* userBtn = nullptr;
  engine::Animator* animator = nullptr;  // the one on the screen's node when not set

  void Show();
  void Hide();
  void GDPRButton_OnClick();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClipEnded(const std::string& eventName) override;
  bool CloseByBack() override {
    Hide();
    return true;
  }

 private:
  void OnMusicChanged(bool on);
  void OnSoundsChanged(bool on);
  void OnHapticChanged(bool on);
  void OnStyleChanged(bool dark);
};

}  // namespace plenora

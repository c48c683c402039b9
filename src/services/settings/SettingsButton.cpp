/*
 * Opens a settings panel on a click of its button. The listener is attached only while the
 * component is enabled, and Awake looks the button up beforehand because OnEnable and OnDisable
 * skip a null one.
 */
#include "services/settings/SettingsButton.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "frame/director/Director.h"
#include "frame/ui/UIManager.h"
#include "services/channel/KivAdsManager.h"
#include "services/panels/SettingView.h"
#include "services/settings/UISettingsScreen.h"

namespace plenora {

void SettingsButton::Awake() {
  if (!button) button = GetComponent<engine::Button>();
}

void SettingsButton::OnEnable() {
  if (button) button->OnClick().AddListener(this, &SettingsButton::OnClick);
}

void SettingsButton::OnDisable() {
  if (button) button->OnClick().RemoveListener(this, &SettingsButton::OnClick);
}

void SettingsButton::OnClick() {
  // A channel edition has settings of its own; the desktop's "common" channel uses the game's.
  if (SettingView* channelPanel = SettingView::instance(); channelPanel && !KivAdsManager::IsCommonChannel()) {
    channelPanel->Show();
    return;
  }
  // A missing UI manager and a screen that was not created both come out as null and share one
  // logged error.
  UIManager* ui = Director::UI();
  UISettingsScreen* screen = ui ? ui->Screens().CreateScreen<UISettingsScreen>() : nullptr;
  if (!screen) {
    engine::Log::Error("[SettingsButton] no settings screen template");
    return;
  }
  screen->Show();
}

}  // namespace plenora

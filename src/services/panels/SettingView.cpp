/*
 * Runs the channel's settings panel: clicks go to AudioMrg or ChannelSdk, and the off images are
 * redrawn from AudioMrg's state, so the view keeps no copy of the switches.
 */
#include "services/panels/SettingView.h"

#include <functional>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "services/audio/AudioMrg.h"
#include "services/channel/ChannelSdk.h"

namespace plenora {

void SettingView::Awake() {
  PanelBase::Awake();
  instance() = this;
}

void SettingView::OnDestroy() {
  // The shared pointer is cleared only while it still names this view, so a later view that has
  // already registered in Awake is kept.
  if (instance() == this) instance() = nullptr;
}

void SettingView::Start() {
  if (closeButton) closeButton->OnClick().AddListener(this, &SettingView::Hide);
  if (privacyButton) privacyButton->OnClick().AddListener(std::function<void()>([] { ChannelSdk::OpenPrivacyPolicy(); }));
  if (userButton) userButton->OnClick().AddListener(std::function<void()>([] { ChannelSdk::OpenUserAgreement(); }));
  if (musicButton) musicButton->OnClick().AddListener(this, &SettingView::OnMusicClicked);
  if (vibrateButton) vibrateButton->OnClick().AddListener(this, &SettingView::OnVibrateClicked);
  // Uses the base version because SettingView::Hide would also show the promotional item. The test
  // keeps a panel open that was shown before Start ran.
  if (!isShowing) PanelBase::Hide();
}

void SettingView::Show() {
  // Redrawn before the panel appears, since the switches may have changed while it was hidden.
  ShowSwitches();
  IsShowing() = true;
  PanelBase::Show();
  ChannelSdk::HidePromotionalItem();
}

void SettingView::Hide() {
  IsShowing() = false;
  PanelBase::Hide();
  ChannelSdk::ShowPromotionalItem();
}

void SettingView::OnMusicClicked() {
  if (AudioMrg* audio = AudioMrg::instance()) audio->ToggleSound(!AudioMrg::isSoundActive());
  ShowSwitches();
}

void SettingView::OnVibrateClicked() {
  if (AudioMrg* audio = AudioMrg::instance()) audio->ToggleVibrate(!AudioMrg::isVibrateActive());
  ShowSwitches();
}

void SettingView::ShowSwitches() {
  if (musicButton_offImage) musicButton_offImage->SetActive(!AudioMrg::isSoundActive());
  if (vibrateButton_offImage) vibrateButton_offImage->SetActive(!AudioMrg::isVibrateActive());
}

}  // namespace plenora

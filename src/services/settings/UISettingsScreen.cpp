/*
 * Loads the settings switches from the current state and passes each change to the code that
 * applies it. Show sets the switches and starts the opening clip; Hide only starts the closing
 * clip, and the screen is hidden when OnClipEnded hears that it finished. Listeners on the
 * switches and the close button last from OnEnable to OnDisable.
 */
#include "services/settings/UISettingsScreen.h"

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "frame/director/Director.h"
#include "progress/Inventory.h"
#include "services/audio/SoundsManager.h"
#include "services/audio/VibrationManager.h"
#include "services/channel/ChannelSdk.h"
#include "services/channel/KivAdsManager.h"
#include "services/publisher/PelluxConsent.h"
#include "services/settings/SettingsToggle.h"
#include "services/styles/PlayerStyle.h"
#include "services/styles/StylesManager.h"

namespace plenora {

void UISettingsScreen::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
  if (gdprButton) gdprButton->OnClick().AddListener(this, &UISettingsScreen::GDPRButton_OnClick);
}

void UISettingsScreen::Start() {
  // These lambdas go in here and not in OnEnable: nothing removes them, so each reopening would
  // add another copy and one click would run them several times.
  if (privacyBtn) privacyBtn->OnClick().AddListener(std::function<void()>([] { ChannelSdk::OpenPrivacyPolicy(); }));
  if (userBtn) userBtn->OnClick().AddListener(std::function<void()>([] { ChannelSdk::OpenUserAgreement(); }));
}

void UISettingsScreen::Show() {
  ShowInternal();
  if (const Inventory* inventory = Director::Inventory()) {
    // Initialize does not call the toggle's listeners, so showing the saved values does not write
    // them back.
    if (soundsToggle) soundsToggle->Initialize(inventory->IsSoundsEnabled());
    if (musicToggle) musicToggle->Initialize(inventory->IsMusicEnabled());
    if (hapticToggle) hapticToggle->Initialize(inventory->IsHapticEnabled());
  }
  if (styleToggle) {
    const StylesManager* styles = Director::Styles();
    // Any style other than "dark", or no styles manager at all, shows the switch as off.
    styleToggle->Initialize(styles && styles->ActiveStyle() == PlayerStyle::kDark);
  }
  Play(animator, "Show", "Animator_OnShown");
}

void UISettingsScreen::Hide() { Play(animator, "Hide", "Animator_OnHidden"); }

void UISettingsScreen::OnEnable() {
  if (closeButton) closeButton->OnClick().AddListener(this, &UISettingsScreen::Hide);
  if (musicToggle) musicToggle->AddOnStateChangedListener({this, &UISettingsScreen::OnMusicChanged});
  if (soundsToggle) soundsToggle->AddOnStateChangedListener({this, &UISettingsScreen::OnSoundsChanged});
  if (hapticToggle) hapticToggle->AddOnStateChangedListener({this, &UISettingsScreen::OnHapticChanged});
  if (styleToggle) styleToggle->AddOnStateChangedListener({this, &UISettingsScreen::OnStyleChanged});
  if (KivAdsManager* ads = KivAdsManager::instance()) ads->showOriginAds();
}

void UISettingsScreen::OnDisable() {
  if (closeButton) closeButton->OnClick().RemoveListener(this, &UISettingsScreen::Hide);
  // The callback is built anew here, so its object and method must be the same pair that OnEnable
  // added for the removal to find it.
  if (musicToggle) musicToggle->RemoveOnStateChangedListener({this, &UISettingsScreen::OnMusicChanged});
  if (soundsToggle) soundsToggle->RemoveOnStateChangedListener({this, &UISettingsScreen::OnSoundsChanged});
  if (hapticToggle) hapticToggle->RemoveOnStateChangedListener({this, &UISettingsScreen::OnHapticChanged});
  if (styleToggle) styleToggle->RemoveOnStateChangedListener({this, &UISettingsScreen::OnStyleChanged});
  KivAdsManager::hideOriginAds();
}

void UISettingsScreen::GDPRButton_OnClick() { PelluxConsent::RevokeConsent(); }

void UISettingsScreen::OnClipEnded(const std::string& eventName) {
  // The end of the opening clip arrives here too, as "Animator_OnShown", and must not hide the
  // screen.
  if (eventName == "Animator_OnHidden") HideInternal();
}

void UISettingsScreen::OnMusicChanged(bool on) {
  if (SoundsManager* sounds = Director::Sounds()) sounds->IsMusicEnabled(on);
}

void UISettingsScreen::OnSoundsChanged(bool on) {
  if (SoundsManager* sounds = Director::Sounds()) sounds->IsSoundsEnabled(on);
}

void UISettingsScreen::OnHapticChanged(bool on) { VibrationManager::IsHapticEnabled(on); }

// Switching off picks "default", not the style that was active before: from a third style, on and
// then off ends at "default".
void UISettingsScreen::OnStyleChanged(bool dark) { PlayerStyle::Choose(dark ? PlayerStyle::kDark : PlayerStyle::kDefault); }

}  // namespace plenora

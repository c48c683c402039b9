/*
 * Takes the player from the level back to the map. The button only passes GotoMain to the click
 * listeners; when one of them calls it, an interstitial is offered and a curtain screen is shown,
 * whose callback runs EnterMap to open the collection and then hide the curtain. The curtain is
 * held by handle through these callbacks, since it can be gone before they run.
 */
#include "board/buttons/ReturnButton.h"

#include "board/buttons/GameplayService.h"
#include "engine/core/Handle.h"
#include "engine/log/Log.h"
#include "frame/director/Director.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "frame/ui/UIManager.h"
#include "frame/ui/screens/UIBackgroundLoader.h"
#include "services/advertising/AdvertisingHelper.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/IAnalyticsEventBuilder.h"
#include "services/host/AppHost.h"

namespace plenora {

void ReturnButton::Awake() {
  if (!button) button = GetComponent<engine::Button>();
  GameplayService::Register(this);
}

void ReturnButton::OnDestroy() { GameplayService::Unregister(this); }

// Paired with OnDisable, so a re-enabled button does not run Click twice per press.
void ReturnButton::OnEnable() {
  if (button) button->OnClick().AddListener(this, &ReturnButton::Click);
}

void ReturnButton::OnDisable() {
  if (button) button->OnClick().RemoveListener(this, &ReturnButton::Click);
}

namespace {

void ReportInterstitial(InterstitialResult result) {
  // Only a successful show is reported, and the host state is checked before Analytics() is asked
  // for.
  if (result != InterstitialResult::Succeeded || AppHost::State() == AppHostState::NotConfigured) return;
  IAnalytics* analytics = AppHost::Analytics();
  if (!analytics) return;
  analytics->CreateEvent("watch_ad")->AddParameter("type", "interstitial").AddParameter("source", "return_button").Send();
  analytics->AddUserProperty("watch_ad_interstitial", 1);
}

// Back to the map behind the curtain; a map that does not open keeps the level where it is.
void EnterMap(UIBackgroundLoader* loader) {
  engine::Handle<UIBackgroundLoader> curtain(loader);
  PlaygroundsManager* playgrounds = Director::Playgrounds();
  if (!playgrounds) {
    engine::Log::Warning("ReturnButton: no playgrounds to return to");
    if (UIBackgroundLoader* l = curtain.Get()) l->Hide(0.0f);
    return;
  }
  playgrounds->EnterCollection([curtain](bool entered) {
    if (!entered) engine::Log::Warning("ReturnButton: the map did not open; staying in the level");
    if (UIBackgroundLoader* l = curtain.Get()) l->Hide(entered ? 0.35f : 0.0f);
  });
}

}  // namespace

void ReturnButton::GotoMain() {
  // The ad's result goes to ReportInterstitial alone; leaving the level does not depend on it.
  AdvertisingHelper::TryShowInterstitial("ad_interstitial_return_button", ReportInterstitial);
  UIManager* ui = Director::UI();
  UIBackgroundLoader* loader = ui ? ui->Loaders().CreateScreen<UIBackgroundLoader>() : nullptr;
  if (!loader) {
    // Without a curtain the map is still entered; EnterMap skips the hiding when its handle yields
    // null.
    EnterMap(nullptr);
    return;
  }
  engine::Handle<UIBackgroundLoader> curtain(loader);
  loader->Show([curtain] { EnterMap(curtain.Get()); });
}

}  // namespace plenora

#include "board/buttons/ReturnButton.h"

#include <memory>

#include "board/buttons/GameplayService.h"
#include "engine/log/Log.h"
#include "frame/playgrounds/Playground.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "frame/playgrounds/PlaygroundsSettings.h"
#include "services/advertising/AdvertisingHelper.h"

namespace plenora {

void ReturnButton::Awake() {
  if (!button) button = GetComponent<engine::Button>();
  GameplayService::Register(this);
}

void ReturnButton::OnDestroy() { GameplayService::Unregister(this); }

void ReturnButton::OnEnable() {
  if (button) button->OnClick().AddListener(this, &ReturnButton::Click);
}

void ReturnButton::OnDisable() {
  if (button) button->OnClick().RemoveListener(this, &ReturnButton::Click);
}

void ReturnButton::GotoMain() {
  AdvertisingHelper::TryShowInterstitial("ad_interstitial_return_button", [](InterstitialResult) {
    auto* playgrounds = Director::Playgrounds();
    if (!playgrounds) {
      engine::Log::Warning("ReturnButton: no playgrounds to return to");
      return;
    }
    const PlaygroundSettings* settings = playgrounds->Settings().GetSettings("Collection");
    std::optional<PlaygroundSettings> collection;
    if (settings) collection = *settings;
    playgrounds->EnterPlayground(std::make_shared<SimplePlayground>(collection), [](bool entered) {
      // A failed entry keeps the level where it is.
      if (!entered) engine::Log::Warning("ReturnButton: the map did not open; staying in the level");
    });
  });
}

}  // namespace plenora

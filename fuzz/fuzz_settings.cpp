// Every settings asset (assets/settings/*.json) is read at start: any bytes in any of them give
// settings the game starts with (the defaults where unreadable, logged), never a crash.
#include <memory>

#include "engine/platform/Platform.h"
#include "engine/platform/assets/AssetLoader.h"
#include "frame/host/AppHostSettings.h"
#include "frame/playgrounds/PlaygroundsSettings.h"
#include "frame/ui/UISettings.h"
#include "game/startup/GlobalSettingsAsset.h"
#include "meta/ranks/UserRanksCollection.h"
#include "puzzle/content/ContentSettings.h"
#include "services/audio/SoundsSettings.h"
#include "services/channel/ChannelSdk.h"
#include "services/publisher/PelluxAds.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plenora;
  fuzz::Quiet();
  const auto& root = fuzz::ScratchFolder("settings");
  // The same bytes stand for every asset: the readers differ in the members they look for.
  for (const char* name : {"AppHostSettings", "ChannelSettings", "ContentSettings", "GlobalSettings",
                           "PelluxAdsSettings", "PlaygroundsSettings", "SoundsSettings", "UISettings"}) {
    fuzz::WriteFile(root / "settings" / (std::string(name) + ".json"), fuzz::Text(data, size));
  }
  auto assets = std::make_shared<engine::AssetLoader>(root);
  engine::Platform::UseAssets(assets);

  nlohmann::json json;
  if (assets->TryLoadSettings("AppHostSettings", json)) AppHostSettings::FromJson(json);
  if (assets->TryLoadSettings("ChannelSettings", json)) ChannelSettings::FromJson(json);
  if (assets->TryLoadSettings("PelluxAdsSettings", json)) PelluxAdsSettings::FromJson(json);
  PlaygroundsSettings::Load();
  UISettings::Load(*assets);
  SoundsSettings::Load();
  ContentSettings::Load(*assets);
  UserRanksCollection::Load();
  GlobalSettingsAsset::Load();
  return 0;
}

#pragma once
// A small running game for the reward pieces: a temporary player folder and store, the real
// assets, remote values the test sets, a configured Director with a ranks collection and the
// content manager's ranks tuning, the channel on "common", and one scene with a root canvas.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Platform.h"
#include "engine/platform/assets/AssetLoader.h"
#include "engine/platform/storage/MemoryKeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "frame/director/Director.h"
#include "frame/director/DirectorTestAccess.h"
#include "meta/ranks/UserRanksCollection.h"
#include "progress/Inventory.h"
#include "puzzle/content/ContentManager.h"
#include "services/channel/ChannelSdk.h"
#include "services/channel/KivAdsManager.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "support/JsonRemoteConfig.h"
#include "support/TempDataFolder.h"

namespace plenora::testing {

class RewardsWorld : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.02f;

  RewardsWorld() {
    engine::Platform::UseStore(store);
    engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(PLENORA_SOURCE_DIR "/assets"));
    ChannelSdk::UseSettings({});
    KivAdsManager::isAdsOffDebug() = false;
    remote->values["show_rank"] = true;
    AppHost::Reset();
    AppHost::SetRemoteConfig(remote);
    AppHost::Configure();
    Director::Destroy();
    GlobalSettings settings;
    settings.ranksCollection = std::make_shared<UserRanksCollection>(
        std::vector<UserRank>{{"Beginner", 0, "beginner"}, {"Apprentice", 10, "apprentice"}, {"Amateur", 25, "amateur"},
                              {"Painter", 45, "painter"}});
    Director::Configure(std::move(settings));
    UseRanksSettings({{"rewardForPuzzleOnRank", {3, 2}}, {"rewardForAdVideoOnRank", {0.5}}});
    root = engine::Scenes::CreateScene("rewards-test").Root();
    root->AddComponent<engine::Canvas>();
  }
  ~RewardsWorld() override {
    Director::Destroy();
    AppHost::Reset();
    ChannelSdk::UseSettings({});
    engine::Platform::Reset();
  }

  // The content manager reads "ranks_settings" once, so a new tuning needs a new one.
  void UseRanksSettings(nlohmann::json ranksSettings) {
    remote->values["ranks_settings"] = std::move(ranksSettings);
    DirectorTestAccess::SetContent(std::make_shared<ContentManager>(nullptr, *remote));
  }
  static void UseChannel(const std::string& name, std::set<std::string> ready = {}, int resultCode = 0) {
    ChannelSettings s;
    s.channelName = name;
    s.readyPlacements = std::move(ready);
    s.adResultCode = resultCode;
    ChannelSdk::UseSettings(s);
  }
  static plenora::Inventory& Inv() { return *Director::Inventory(); }
  static UserRanksCollection& Ranks() { return *Director::GlobalSettings()->RanksCollection(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kDt);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }
  // Steps until `done` holds, at most `limit` seconds; answers whether it held.
  template <class F>
  bool StepUntil(F done, float limit = 10.0f) {
    for (float t = 0; t < limit; t += kDt) {
      if (done()) return true;
      engine.Step(kDt);
    }
    return done();
  }
  // The channel statistics of the analytics log, "name params" per line.
  std::vector<std::string> ChannelEvents(const std::string& name) const {
    std::vector<std::string> found;
    std::ifstream in(folder / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      const auto record = nlohmann::json::parse(line, nullptr, false);
      if (record.is_object() && record.value("road", "") == "channel" && record.value("name", "") == name)
        found.push_back(record["params"].dump());
    }
    return found;
  }

  TempDataFolder folder{"plenora-rewards"};
  std::shared_ptr<engine::MemoryKeyValueStore> store = std::make_shared<engine::MemoryKeyValueStore>();
  std::shared_ptr<JsonRemoteConfig> remote = std::make_shared<JsonRemoteConfig>();
  engine::Engine engine;
  engine::Node* root = nullptr;
};

}  // namespace plenora::testing

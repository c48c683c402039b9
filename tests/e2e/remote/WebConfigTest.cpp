// The web configuration reaches the game: a value served at --remote-config-url is what a level
// pays, over the publisher's record, which stays the fallback for every other key.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameApp.h"
#include "services/remoteconfig/LoopbackServer.h"
#include "support/GameProcess.h"

using namespace plenora;
namespace fs = std::filesystem;

TEST(WebConfig, ARewardServedOverTheWebIsWhatALevelPays) {
  const fs::path folder = fs::temp_directory_path() / ("plenora-web-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  Options options = plenora::testing::HeadlessRun(folder);
  options.fixedDt = 1.0 / 30;
  options.frames = 300;  // the small "heart" is solved and paid in about 250
  options.level = "heart";
  options.autoplay = true;
  // The server lives in the game's own process: forking a process that runs threads can hang.
  ASSERT_EQ(plenora::testing::InChildProcess([&] {
              plenora::testing::LoopbackServer server;
              server.Answer(200, R"({"custom_level_reward": 99})");
              options.remoteConfigUrl = server.BaseAddress();
              return GameApp(options).Run();
            }),
            0);

  const auto save = plenora::testing::ReadSave(folder / "data");
  ASSERT_EQ(save["completedLevels"], nlohmann::json::array({"heart"})) << plenora::testing::ReadFile(folder / "log.txt");
  EXPECT_EQ(save["money"], 99);
  const auto cache = ObfuscationUtils::DeobfuscateBase64(plenora::testing::ReadFile(folder / "data" / "wrc-remote"));
  EXPECT_EQ(nlohmann::json::parse(cache)["custom_level_reward"], 99);
  fs::remove_all(folder);
}

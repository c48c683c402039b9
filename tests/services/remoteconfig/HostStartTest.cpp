/*
 * Starts the application host with the web and publisher config sources in different orders and
 * checks which one answers a key. StartHost installs a settings object, resets the host and
 * initializes it, after which Read asks the host's combined config while the services are fetched
 * from its container for closer checks. Assets, data folder, HTTP client, the current game config
 * and the base address override are process-wide, so the fixture sets or clears them around each
 * test. Two tests look at the shipped assets instead of the fixture folder.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/platform/http/CurlHttpClient.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/platform/Platform.h"
#include "frame/host/HostTestSupport.h"
#include "frame/host/InitializerRegistry.h"
#include "services/publisher/PelluxAnalyticsService.h"
#include "services/publisher/PelluxGameConfig.h"
#include "services/publisher/PelluxRemoteConfigService.h"
#include "services/publisher/PelluxServicesInitializer.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/remoteconfig/LoopbackServer.h"
#include "services/remoteconfig/RemoteValueOverrides.h"
#include "services/remoteconfig/RemoteConfigInitializers.h"
#include "services/remoteconfig/WebRemoteConfigInitializer.h"
#include "services/remoteconfig/WebRemoteConfigService.h"

using namespace plenora;
using plenora::testing::PumpUntil;

namespace {
struct HostStart : plenora::testing::HostTest {
  void SetUp() override {
    // The fixture folder supplies the publisher's values that the tests count on, such as 40 for
    // hint_1_price, so editing the shipped config does not break them.
    engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(PLENORA_SOURCE_DIR "/tests/services/remoteconfig/fixtures"));
    HostTest::SetUp();
    RegisterRemoteConfigInitializers();
    engine::DataFolder::Use(data.Path());
    engine::Platform::UseHttp(std::make_shared<engine::CurlHttpClient>());
    PelluxGameConfig::ResetCurrent();
  }
  // The base address override is static and would redirect the web source of a later test, so it
  // is cleared along with the Platform services before the base fixture is taken down.
  void TearDown() override {
    WebRemoteConfigInitializer::OverrideBaseAddress("");
    PelluxGameConfig::ResetCurrent();
    engine::Platform::UseAssets(nullptr);
    engine::Platform::UseHttp(nullptr);
    engine::DataFolder::Use({});
    HostTest::TearDown();
  }

  // The web initializer's entry as the settings asset writes it.
  std::shared_ptr<ScriptableInitializer> Web(const std::string& baseAddress) {
    std::string error;
    // The type is looked up by name, which needs the registration done in SetUp. The address is
    // spliced into the JSON text as it is, so it must hold no quotes or backslashes.
    auto web = InitializerRegistry::TryBuild(nlohmann::json::parse(R"({
      "type": "WebRemoteConfigInitializer",
      "addressProvider": {"baseAddress": ")" + baseAddress + R"(", "appID": "plenora"},
      "settings": {"defaultValues": [{"key": "show_rank", "value": "false"},
                                     {"key": "dynamic_undo_tutorial", "value": "true", "updateType": "LockOnFirstCall"}]}
    })"), error);
    // A failed build is reported but the null is still returned, because ASSERT cannot be used in
    // a function that returns a value.
    EXPECT_TRUE(web) << error;
    return web;
  }
  // The settings have to be in place before the host is reset and initialized. A failing ASSERT
  // leaves only this helper; the calling test goes on.
  void StartHost(std::vector<std::shared_ptr<ScriptableInitializer>> initializers) {
    auto settings = plenora::testing::SettingsWithMask(0);
    settings->initializers = std::move(initializers);
    AppHostSettings::Use(settings);
    AppHost::Reset();
    auto task = AppHost::Initialize();
    ASSERT_TRUE(task.IsCompletedSuccessfully());  // nothing waits for the network
  }

  plenora::testing::TempFolder data;
};

// Reads through the host, so the first source that can answer wins. Pass expectFound as false for
// a key that no source knows; the result is then T's zero value.
template <class T>
T Read(const std::string& key, bool expectFound = true) {
  T value{};
  EXPECT_EQ(AppHost::RemoteConfig()->TryGetValue(key, value), expectFound) << key;
  return value;
}
}  // namespace

// The web source answers first what it downloaded or cached; the publisher's record is the
// fallback, so the web source's own defaults are only for keys the publisher does not answer.
TEST_F(HostStart, TheShippedSettingsListTheWebSourceThenThePublisher) {
  engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(PLENORA_SOURCE_DIR "/assets"));
  // Drops the settings object installed before, so that Instance() gives the shipped settings
  // rather than a test's.
  AppHostSettings::Use(nullptr);
  const auto settings = AppHostSettings::Instance();
  ASSERT_EQ(settings->initializers.size(), 2u);
  auto* web = dynamic_cast<WebRemoteConfigInitializer*>(settings->initializers[0].get());
  ASSERT_NE(web, nullptr);
  EXPECT_NE(dynamic_cast<PelluxServicesInitializer*>(settings->initializers[1].get()), nullptr);
  EXPECT_EQ(web->settings.name, "remote");
  EXPECT_EQ(web->settings.maxAnswerBytes, 1024 * 1024);
  PelluxRemoteConfigService publisher(false);
  // The web source comes first and answers with its defaults too, so a default for a key the
  // publisher also knows would cover the publisher's value.
  for (const auto& entry : web->settings.defaultValues) {
    nlohmann::json value;
    EXPECT_FALSE(publisher.TryGetValue(entry.key, value)) << entry.key << " would hide the publisher's value";
  }
  EXPECT_TRUE(settings->IsModuleLoggingEnabled(LoggingModules::RemoteConfig));
  EXPECT_TRUE(settings->IsModuleLoggingEnabled(LoggingModules::AppHost));
}

TEST_F(HostStart, TheShippedGameConfigFillsTheRecordWithoutComplaint) {
  engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(PLENORA_SOURCE_DIR "/assets"));
  // Capturing starts before the publisher is built, so complaints made while the record loads are
  // seen as well.
  engine::LogCapture log;
  PelluxRemoteConfigService publisher(false);
  nlohmann::json progression;
  EXPECT_TRUE(publisher.TryGetValue("levels_progression", progression));
  EXPECT_TRUE(progression.is_object());
  for (const auto& line : log.Lines()) EXPECT_EQ(line.find("[PelluxGameConfig]"), std::string::npos) << line;
}

TEST_F(HostStart, TheInitializersOrderDecidesWhichSourceAnswersFirst) {
  std::string error;
  auto publisher = InitializerRegistry::TryBuild(nlohmann::json::parse(R"({"type": "PelluxServicesInitializer"})"), error);
  // With the publisher first its value wins over the web default of "false".
  StartHost({publisher, Web("")});
  EXPECT_TRUE(Read<bool>("show_rank"));  // the publisher's 5
  EXPECT_NE(AppHost::ServiceContainer().GetService<PelluxAnalyticsService>(), nullptr);
  EXPECT_NE(AppHost::ServiceContainer().GetService<PelluxRemoteConfigService>(), nullptr);
  EXPECT_NE(AppHost::ServiceContainer().GetService<WebRemoteConfigService>(), nullptr);

  // Web first, with an empty cache: a key with a default entry answers (and stores) the default,
  // a key without one falls through to the publisher.
  PelluxGameConfig::ResetCurrent();
  publisher = InitializerRegistry::TryBuild(nlohmann::json::parse(R"({"type": "PelluxServicesInitializer"})"), error);
  StartHost({Web(""), publisher});
  // The same key now gives the web default, while hint_1_price, which has no default there, still
  // comes from the publisher.
  EXPECT_FALSE(Read<bool>("show_rank"));
  EXPECT_EQ(Read<std::int32_t>("hint_1_price"), 40);
  EXPECT_TRUE(Read<bool>("dynamic_undo_tutorial"));
  Read<bool>("no_such_key", false);
  auto* web = AppHost::ServiceContainer().GetService<WebRemoteConfigService>();
  // Reading the default above was enough to store it in the web source's data.
  EXPECT_TRUE(web->Data().contains("show_rank"));
}

TEST_F(HostStart, TheBaseAddressCanBeReplacedAtStart) {
  plenora::testing::LoopbackServer server;
  server.Answer(200, R"({"downloaded": 1})");
  // Has to be set before the host starts. The configured address ends in .invalid, which never
  // resolves, so the download can only come from the loopback server.
  WebRemoteConfigInitializer::OverrideBaseAddress(server.BaseAddress());
  StartHost({Web("http://configured.invalid/config")});
  auto* web = AppHost::ServiceContainer().GetService<WebRemoteConfigService>();
  ASSERT_NE(web, nullptr);
  // The appID of the settings entry becomes the app_id parameter of the query.
  EXPECT_EQ(web->URL(), server.BaseAddress() + "?is_debug=false&app_id=plenora");
  // Initialization finished without waiting for the network, so the answer arrives while the test
  // pumps.
  ASSERT_TRUE(PumpUntil([&] { return web->Data().contains("downloaded"); }));
  EXPECT_EQ(Read<std::int32_t>("downloaded"), 1);
}

TEST_F(HostStart, AnOverrideForThisRunAnswersBeforeEverySourceAndListsWhereValuesComeFrom) {
  std::string error;
  auto publisher = InitializerRegistry::TryBuild(nlohmann::json::parse(R"({"type": "PelluxServicesInitializer"})"), error);
  StartHost({publisher, Web("")});
  auto& overrides = RemoteValueOverrides::ForThisRun();
  overrides.Set("hint_1_price", "7");
  overrides.Set("show_rank", "not a bool");
  EXPECT_EQ(Read<std::int32_t>("hint_1_price"), 7);
  EXPECT_TRUE(Read<bool>("show_rank")) << "an override that does not convert leaves the sources to answer";
  // The overrides belong to the whole run, so they are taken back here; the next read shows the
  // source's 40 again.
  overrides.Clear("hint_1_price");
  overrides.Clear("show_rank");
  EXPECT_EQ(Read<std::int32_t>("hint_1_price"), 40);

  // What the developer panel lists: each source by name with the keys it knows.
  auto* web = AppHost::ServiceContainer().GetService<WebRemoteConfigService>();
  auto* pellux = AppHost::ServiceContainer().GetService<PelluxRemoteConfigService>();
  // Only the first entry with the key is compared, and a key that is not listed counts as a
  // mismatch.
  auto has = [](const IRemoteConfigService& s, const std::string& key, const std::string& value) {
    for (const auto& [k, v] : s.KnownValues())
      if (k == key) return v == value;
    return false;
  };
  EXPECT_TRUE(has(*pellux, "hint_1_price", "40"));
  // The suffix marks a value that comes from the settings' defaults, not from a download or the
  // cache.
  EXPECT_TRUE(has(*web, "dynamic_undo_tutorial", "true (default)"));
  EXPECT_EQ(pellux->SourceName(), "publisher");
}

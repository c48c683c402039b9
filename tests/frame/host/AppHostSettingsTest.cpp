/*
 * Checks how host settings are read from JSON: the logging mask and a list of initializers, each
 * built by the factory registered under its "type". Bad entries are logged and dropped one at a
 * time, while a malformed record or a missing asset gives empty settings instead of an error. The
 * tests change process-wide state such as the registry, the assets and the current settings.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "frame/host/DelayInitializer.h"
#include "engine/platform/Platform.h"
#include "frame/host/HostTestSupport.h"
#include "frame/host/InitializerRegistry.h"

using namespace plenora;

namespace {
struct MarkInitializer : ScriptableInitializer {
  engine::Task<void> Initialize() override { return engine::Task<void>::Completed(); }
  std::string mark;
};
}  // namespace

TEST(AppHostSettings, ReadsTheListThroughTheRegistryAndLeavesOutBadEntries) {
  // The factory reads "mark" with at(), which throws when the key is missing, so it needs no check
  // of its own.
  InitializerRegistry::Register("MarkInitializer", [](const nlohmann::json& entry) {
    auto initializer = std::make_shared<MarkInitializer>();
    initializer->mark = entry.at("mark").get<std::string>();
    return initializer;
  });
  // Of the eight entries the first, third and last are kept. The other five fail by an unknown
  // type, a text delay, a negative delay, no type, and not being an object. The mask 34 is 32 + 2,
  // the bits of RemoteConfig and AppHost.
  const auto record = nlohmann::json::parse(R"({
    "debugLoggingMask": 34,
    "initializers": [
      {"type": "DelayInitializer", "delay": 0.5},
      {"type": "NoSuchInitializer"},
      {"type": "MarkInitializer", "mark": "m"},
      {"type": "DelayInitializer", "delay": "soon"},
      {"type": "DelayInitializer", "delay": -1},
      {"delay": 2},
      7,
      {"type": "DelayInitializer"}
    ]
  })");
  engine::LogCapture log;
  const auto settings = AppHostSettings::FromJson(record);

  EXPECT_EQ(settings.debugLoggingMask, 34);
  EXPECT_TRUE(settings.IsModuleLoggingEnabled(LoggingModules::RemoteConfig));
  EXPECT_TRUE(settings.IsModuleLoggingEnabled(LoggingModules::AppHost));
  EXPECT_FALSE(settings.IsModuleLoggingEnabled(LoggingModules::Analytics));
  ASSERT_EQ(settings.initializers.size(), 3u);
  EXPECT_EQ(dynamic_cast<DelayInitializer&>(*settings.initializers[0]).delay, 0.5f);
  EXPECT_EQ(dynamic_cast<MarkInitializer&>(*settings.initializers[1]).mark, "m");
  // The entry without a delay gets the default of one second.
  EXPECT_EQ(dynamic_cast<DelayInitializer&>(*settings.initializers[2]).delay, 1.0f);
  EXPECT_TRUE(log.Contains("unknown initializer type 'NoSuchInitializer'"));
  EXPECT_TRUE(log.Contains("initializer 'DelayInitializer' has malformed settings"));
  EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                          [](const std::string& l) { return l.find("initializer left out") != std::string::npos; }),
            5);
}

TEST(AppHostSettings, MalformedRecordsFallBackToNoInitializersAndNoLogging) {
  // The first record is not an object at all; the second is one, but both of its fields have the
  // wrong type.
  for (const char* text : {R"([1, 2])", R"({"debugLoggingMask": "all", "initializers": {"type": "x"}})"}) {
    engine::LogCapture log;
    const auto settings = AppHostSettings::FromJson(nlohmann::json::parse(text));
    EXPECT_EQ(settings.debugLoggingMask, 0) << text;
    EXPECT_TRUE(settings.initializers.empty()) << text;
    EXPECT_FALSE(log.Lines().empty()) << text;
  }
}

TEST(AppHostSettings, AMissingAssetIsLoggedAndAnswersEmptySettings) {
  plenora::testing::TempFolder empty;
  engine::LogCapture log;
  engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(empty.Path()));
  // Drops the settings in use, so that Instance() has to load them from the empty folder.
  AppHostSettings::Use(nullptr);
  const auto settings = AppHostSettings::Instance();
  EXPECT_TRUE(settings->initializers.empty());
  EXPECT_EQ(settings->debugLoggingMask, 0);
  EXPECT_TRUE(log.Contains("[AppHostSettings] settings asset missing or unreadable"));
  // Assets and settings are global: without these two calls later tests would go on using a loader
  // for a folder that is gone.
  engine::Platform::UseAssets(nullptr);
  AppHostSettings::Use(plenora::testing::SettingsWithMask(0));
}

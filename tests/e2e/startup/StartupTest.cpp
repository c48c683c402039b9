/*
 * Starts the whole game in a child process and judges it from outside, by its exit code and the
 * log, save, analytics and screenshot it leaves in a temporary folder. The cases cover a first and
 * a second start, an autoplayed level, and starts with an unknown level, a failing initializer or
 * unreadable screen settings. Cases that need different settings change a copy of the assets, and
 * extra initializers are registered inside the child. Each test gets an emptied folder, so only
 * runs within the same test share a save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "frame/host/IInitializer.h"
#include "frame/host/InitializerRegistry.h"
#include "support/GameProcess.h"

using namespace plenora;
namespace fs = std::filesystem;

namespace {
// `inChild` runs in the child before the game is built, so what it registers is there for the
// start and is gone with that process. Options are taken by value, which lets a test run the same
// set twice.
int RunGame(Options options, const std::function<void()>& inChild = {}) {
  return plenora::testing::InChildProcess([&] {
    if (inChild) inChild();
    return GameApp(std::move(options)).Run();
  });
}

using plenora::testing::ReadFile;

class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("plenora-e2e-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    options = plenora::testing::HeadlessRun(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Reads the file anew on each call, so it shows the state after the latest run.
  nlohmann::json Save() const { return plenora::testing::ReadSave(folder / "data"); }

  fs::path folder;
  Options options;
};
}  // namespace

TEST_F(Startup, AFreshInstallRunsTheStartSequenceAndEntersTheOnboardingLevel) {
  options.frames = 150;
  options.screenshot = (folder / "shot.png").string();
  ASSERT_EQ(RunGame(options), 0);

  const std::string log = ReadFile(folder / "log.txt");
  size_t at = 0;
  for (const char* line : {"Director.Configure(globalSettings)", "Inventory = Inventory.Load", "000000", "111111",
                           "2222222", "ready LoadInitialPlayground", "LoadInitialPlayground", "EnterPlayground",
                           "isLoadedSuccessfully"}) {
    // The search resumes where the last match began, so a fragment that occurs only earlier in the
    // log counts as missing. This checks the order of the steps as well as their presence.
    const size_t found = log.find(line, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << log;
    at = found;
  }

  const auto save = Save();
  // The flag is already cleared by the first run, which is what keeps the next start from counting
  // as an install.
  EXPECT_FALSE(save["isFirstLaunch"].get<bool>());
  EXPECT_FALSE(save["version"].get<std::string>().empty());

  const std::string analytics = ReadFile(folder / "data" / "analytics.jsonl");
  for (const char* fragment : {R"("name":"app_install")", R"("name":"open_app")", R"("id":"tech_funnel")",
                               R"("step":"start_loading")"})
    EXPECT_NE(analytics.find(fragment), std::string::npos) << fragment;
  EXPECT_GT(fs::file_size(folder / "shot.png"), 1000u);
}

TEST_F(Startup, TheSecondStartIsNoFirstLaunch) {
  options.frames = 120;
  ASSERT_EQ(RunGame(options), 0);
  // Without this, the first run's own "app_install" record would still be in the file and the
  // check below would fail.
  fs::remove(folder / "data" / "analytics.jsonl");
  ASSERT_EQ(RunGame(options), 0);
  EXPECT_EQ(ReadFile(folder / "data" / "analytics.jsonl").find(R"("name":"app_install")"), std::string::npos);
}

TEST_F(Startup, AnAutoplayedLevelFillsAndItsSegmentsAreSaved) {
  options.frames = 1500;
  options.level = "apple";
  options.autoplay = true;
  ASSERT_EQ(RunGame(options), 0);
  const auto progress = Save()["levelsProgress"];
  const bool completed = Save()["completedLevels"].dump().find("apple") != std::string::npos;
  // Either outcome passes: the level was finished, or at least one segment of it was saved.
  // `contains` has to come first, because operator[] on a const json object requires the key to
  // exist.
  EXPECT_TRUE(completed || (progress.contains("apple") && progress["apple"]["completedSegments"].get<int>() >= 1))
      << Save().dump();
}

TEST_F(Startup, AnUnknownLevelKeepsTheLoadingSceneAndTheSaveAndFailsTheRun) {
  options.frames = 0;  // the failed start ends the run by itself
  options.level = "no-such-level";
  ASSERT_EQ(RunGame(options), 1);
  const std::string log = ReadFile(folder / "log.txt");
  EXPECT_NE(log.find("the build has no level 'no-such-level'"), std::string::npos);
  EXPECT_NE(log.find("The game could not start: the first screen of the game could not open"), std::string::npos);
  // Even a failed start has stored that the first launch is over.
  EXPECT_FALSE(Save()["isFirstLaunch"].get<bool>());
}

namespace {
struct BrokenInitializer : ScriptableInitializer {
  engine::Task<void> Initialize() override {
    throw std::runtime_error("the publisher service did not answer");
    // Never reached, but it makes this function a coroutine, so the exception is thrown inside the
    // task rather than straight out of the call to Initialize.
    co_return;
  }
};
}  // namespace

TEST_F(Startup, AFailingInitializerStopsTheSequenceAndTheLoadingSceneSaysSo) {
  // The settings are overwritten below, so the test works on a copy and leaves the shipped assets
  // as they are.
  const fs::path assets = folder / "assets";
  fs::copy(options.assetsDir, assets, fs::copy_options::recursive);
  // The list now holds a single initializer, whose type must match the name registered in the
  // child. The temporary stream closes at the end of the statement, before the game reads the
  // file.
  std::ofstream(assets / "settings" / "AppHostSettings.json", std::ios::trunc)
      << R"({"debugLoggingMask": 0, "initializers": [{"type": "BrokenInitializer"}]})";
  options.assetsDir = assets.string();
  options.frames = 120;
  options.screenshot = (folder / "shot.png").string();
  ASSERT_EQ(RunGame(options, [] {
              InitializerRegistry::Register("BrokenInitializer",
                                            [](const nlohmann::json&) { return std::make_shared<BrokenInitializer>(); });
            }),
            1);
  const std::string log = ReadFile(folder / "log.txt");
  EXPECT_NE(log.find("The game could not start: the publisher service did not answer"), std::string::npos) << log;
  // A normal start logs this marker and enters a playground, as the first test expects; their
  // absence shows that nothing after the failing step ran.
  EXPECT_EQ(log.find("111111"), std::string::npos);
  EXPECT_EQ(log.find("EnterPlayground"), std::string::npos);
  EXPECT_TRUE(fs::exists(folder / "data" / "GameData"));  // the save read at configuration is untouched
}

// The level-complete screen is built from the screen settings; with those unreadable the
// completion is still saved, and the game goes back to the map.
TEST_F(Startup, UnreadableScreenSettingsLoseNoCompletion) {
  const fs::path assets = folder / "assets";
  fs::copy(options.assetsDir, assets, fs::copy_options::recursive);
  // The JSON breaks off inside the array, so the file exists but cannot be parsed.
  std::ofstream(assets / "settings" / "UISettings.json", std::ios::trunc) << R"({"screens": [)";
  options.assetsDir = assets.string();
  options.fixedDt = 1.0 / 30;
  options.frames = 300;
  options.level = "heart";
  options.autoplay = true;
  // Unlike a failing initializer, which ends the run with 1, unreadable screen settings still let
  // it end normally.
  ASSERT_EQ(RunGame(options), 0);
  ASSERT_FALSE(Save()["completedLevels"].empty());
  EXPECT_EQ(Save()["completedLevels"][0], "heart");
  EXPECT_NE(ReadFile(folder / "log.txt").find("the completion is saved, back to the map"), std::string::npos);
}

// The level's number in "level_completed" is the one its "level_started" carried, and the
// channel's count of played levels grows by one.
TEST_F(Startup, AFinishedLevelReportsTheNumberItStartedWith) {
  options.fixedDt = 1.0 / 30;
  options.frames = 300;
  options.level = "heart";
  options.autoplay = true;
  ASSERT_EQ(RunGame(options), 0);
  // -1 stands for no start seen yet, so a completion without an earlier start does not match a
  // real level number.
  int started = -1, completions = 0;
  std::istringstream lines(ReadFile(folder / "data" / "analytics.jsonl"));
  for (std::string line; std::getline(lines, line);) {
    const auto event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_object() || event.value("road", "") != "publisher") continue;
    // Keeps the latest start, so when several levels are played each completion is compared with
    // the start just before it: after a start with number 2, the completion must also say 2.
    if (event["name"] == "level_started") started = event["params"]["number"].get<int>();
    if (event["name"] == "level_completed") {
      EXPECT_EQ(event["params"]["number"].get<int>(), started) << line;
      ++completions;
    }
  }
  // Without at least one completion the loop above would have compared nothing and still passed.
  ASSERT_GE(completions, 1) << ReadFile(folder / "data" / "analytics.jsonl");
  const auto prefs = nlohmann::json::parse(ReadFile(folder / "data" / "prefs.json"));
  // The folder was empty before the run, so the stored count must equal the completions of this
  // run alone.
  EXPECT_EQ(prefs["PLAYED_GAME_COUNT"], completions);
}

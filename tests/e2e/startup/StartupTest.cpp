#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <functional>
#include <sstream>

#include "app/GameApp.h"
#include "frame/host/IInitializer.h"
#include "frame/host/InitializerRegistry.h"
#include "frame/host/ObfuscationUtils.h"

using namespace plenora;
namespace fs = std::filesystem;

namespace {
// Every run of the whole game gets a process of its own: the Director and the host are
// process-wide, exactly as in the shipped game.
int RunGame(Options options, const std::function<void()>& inChild = {}) {
  const pid_t child = fork();
  if (child == 0) {
    if (inChild) inChild();
    const int code = GameApp(std::move(options)).Run();
    std::fflush(nullptr);
    _exit(code);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("plenora-e2e-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    options.headless = true;
    options.fixedDt = 1.0 / 60;
    options.dataDir = (folder / "data").string();
    options.assetsDir = std::string(PLENORA_SOURCE_DIR) + "/assets";
    options.logFile = (folder / "log.txt").string();
  }
  void TearDown() override { fs::remove_all(folder); }

  nlohmann::json Save() const {
    return nlohmann::json::parse(ObfuscationUtils::DeobfuscateBase64(Read(folder / "data" / "GameData")));
  }

  fs::path folder;
  Options options;
};
}  // namespace

TEST_F(Startup, AFreshInstallRunsTheStartSequenceAndEntersTheOnboardingLevel) {
  options.frames = 150;
  options.screenshot = (folder / "shot.png").string();
  ASSERT_EQ(RunGame(options), 0);

  const std::string log = Read(folder / "log.txt");
  size_t at = 0;
  for (const char* line : {"Director.Configure(globalSettings)", "Inventory = Inventory.Load", "000000", "111111",
                           "2222222", "ready LoadInitialPlayground", "LoadInitialPlayground", "EnterPlayground",
                           "isLoadedSuccessfully"}) {
    const size_t found = log.find(line, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << log;
    at = found;
  }

  const auto save = Save();
  EXPECT_FALSE(save["isFirstLaunch"].get<bool>());
  EXPECT_FALSE(save["version"].get<std::string>().empty());

  const std::string analytics = Read(folder / "data" / "analytics.jsonl");
  for (const char* fragment : {R"("name":"app_install")", R"("name":"open_app")", R"("id":"tech_funnel")",
                               R"("step":"start_loading")"})
    EXPECT_NE(analytics.find(fragment), std::string::npos) << fragment;
  EXPECT_GT(fs::file_size(folder / "shot.png"), 1000u);
}

TEST_F(Startup, TheSecondStartIsNoFirstLaunch) {
  options.frames = 120;
  ASSERT_EQ(RunGame(options), 0);
  fs::remove(folder / "data" / "analytics.jsonl");
  ASSERT_EQ(RunGame(options), 0);
  EXPECT_EQ(Read(folder / "data" / "analytics.jsonl").find(R"("name":"app_install")"), std::string::npos);
}

TEST_F(Startup, AnAutoplayedLevelFillsAndItsSegmentsAreSaved) {
  options.frames = 1500;
  options.level = "apple";
  options.autoplay = true;
  ASSERT_EQ(RunGame(options), 0);
  const auto progress = Save()["levelsProgress"];
  const bool completed = Save()["completedLevels"].dump().find("apple") != std::string::npos;
  EXPECT_TRUE(completed || (progress.contains("apple") && progress["apple"]["completedSegments"].get<int>() >= 1))
      << Save().dump();
}

TEST_F(Startup, AnUnknownLevelKeepsTheLoadingSceneAndTheSave) {
  options.frames = 120;
  options.level = "no-such-level";
  ASSERT_EQ(RunGame(options), 0);
  const std::string log = Read(folder / "log.txt");
  EXPECT_NE(log.find("the build has no level 'no-such-level'"), std::string::npos);
  EXPECT_NE(log.find("The game could not start: the first screen of the game could not open"), std::string::npos);
  EXPECT_FALSE(Save()["isFirstLaunch"].get<bool>());
}

namespace {
struct BrokenInitializer : ScriptableInitializer {
  engine::Task<void> Initialize() override {
    throw std::runtime_error("the publisher service did not answer");
    co_return;
  }
};
}  // namespace

TEST_F(Startup, AFailingInitializerStopsTheSequenceAndTheLoadingSceneSaysSo) {
  const fs::path assets = folder / "assets";
  fs::copy(options.assetsDir, assets, fs::copy_options::recursive);
  std::ofstream(assets / "settings" / "AppHostSettings.json", std::ios::trunc)
      << R"({"debugLoggingMask": 0, "initializers": [{"type": "BrokenInitializer"}]})";
  options.assetsDir = assets.string();
  options.frames = 120;
  options.screenshot = (folder / "shot.png").string();
  ASSERT_EQ(RunGame(options, [] {
              InitializerRegistry::Register("BrokenInitializer",
                                            [](const nlohmann::json&) { return std::make_shared<BrokenInitializer>(); });
            }),
            0);
  const std::string log = Read(folder / "log.txt");
  EXPECT_NE(log.find("The game could not start: the publisher service did not answer"), std::string::npos) << log;
  EXPECT_EQ(log.find("111111"), std::string::npos);
  EXPECT_EQ(log.find("EnterPlayground"), std::string::npos);
  EXPECT_TRUE(fs::exists(folder / "data" / "GameData"));  // the save read at configuration is untouched
}

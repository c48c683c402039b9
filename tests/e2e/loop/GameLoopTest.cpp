#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <map>
#include <set>
#include <sstream>

#include "app/GameApp.h"
#include "frame/host/ObfuscationUtils.h"

using namespace plenora;
namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A fresh install left to play on its own: the auto player solves each level and the pilot
// presses the buttons a player would press, through the whole loop of level, rewards and map.
TEST(GameLoop, AFreshInstallPlaysOnThroughSeveralLevelsAndIsPaidOnceForEach) {
  const fs::path folder = fs::temp_directory_path() / ("plenora-loop-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  Options options;
  options.headless = true;
  options.fixedDt = 1.0 / 30;
  options.frames = 3600;  // two minutes of play
  options.seed = 7;
  options.autoplay = true;
  options.dataDir = (folder / "data").string();
  options.assetsDir = std::string(PLENORA_SOURCE_DIR) + "/assets";
  options.logFile = (folder / "log.txt").string();

  const pid_t child = fork();
  if (child == 0) _exit(GameApp(options).Run());
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  const auto save = nlohmann::json::parse(ObfuscationUtils::DeobfuscateBase64(Read(folder / "data" / "GameData")));
  const auto content = nlohmann::json::parse(Read(fs::path(options.assetsDir) / "default-game-config.json"));
  const auto& blocks = content["levels_progression"]["blocks"];
  const int reward = content["custom_level_reward"].get<int>();

  // The levels are played in the map's order from the onboarding level on.
  std::vector<std::string> completed = save["completedLevels"].get<std::vector<std::string>>();
  ASSERT_GE(completed.size(), 4u) << Read(folder / "log.txt");
  std::vector<std::string> order;
  for (const auto& block : blocks)
    for (const auto& level : block["levels"]) order.push_back(level["id"].get<std::string>());
  EXPECT_EQ(completed.front(), order.front());
  EXPECT_EQ(std::set<std::string>(completed.begin(), completed.end()).size(), completed.size());

  // Every first completion pays its gems once; the first multiplier panel of an install offers
  // the multiplied reward for free (at most x4 of the shipped multipliers).
  std::map<std::string, std::string> types;
  for (const auto& block : blocks)
    for (const auto& level : block["levels"]) types[level["id"].get<std::string>()] = level["type"].get<std::string>();
  int base = 0;
  for (const std::string& id : completed)
    base += types[id] == "Rewarded" ? content["rewarded_level_gem_count"].get<int>() : reward;
  const int money = save["money"].get<int>();
  EXPECT_GE(money, base);
  EXPECT_LE(money, base + 3 * reward);

  // Experience comes from the rank step, from the fourth completed level on; the last level
  // may still be on its complete screen when the run ends.
  const int levels = static_cast<int>(completed.size());
  const int experience = save["userExperience"].get<int>();
  EXPECT_LE(experience, levels - 3);
  EXPECT_GE(experience, levels - 4);
  fs::remove_all(folder);
}

}  // namespace

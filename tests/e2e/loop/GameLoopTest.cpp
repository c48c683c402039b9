#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <algorithm>
#include <fstream>
#include <set>

#include "app/GameApp.h"
#include "support/GameProcess.h"

using namespace plenora;
namespace fs = std::filesystem;

namespace {

using plenora::testing::ReadFile;

// A fresh install left to play on its own: the auto player solves each level and the pilot
// presses the buttons a player would press, through the whole loop of level, rewards and map.
TEST(GameLoop, AFreshInstallPlaysOnThroughSeveralLevelsAndIsPaidOnceForEach) {
  const fs::path folder = fs::temp_directory_path() / ("plenora-loop-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  Options options = plenora::testing::HeadlessRun(folder);
  options.fixedDt = 1.0 / 30;
  options.frames = 2700;  // ninety seconds of play
  options.seed = 7;
  options.autoplay = true;
  ASSERT_EQ(plenora::testing::InChildProcess([&] { return GameApp(options).Run(); }), 0);

  const auto save = plenora::testing::ReadSave(folder / "data");
  const auto content = nlohmann::json::parse(ReadFile(fs::path(options.assetsDir) / "default-game-config.json"));
  const auto& blocks = content["levels_progression"]["blocks"];
  const int reward = content["custom_level_reward"].get<int>();

  // The levels are played in the map's order from the onboarding level on.
  std::vector<std::string> completed = save["completedLevels"].get<std::vector<std::string>>();
  ASSERT_GE(completed.size(), 4u) << ReadFile(folder / "log.txt");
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

  // The tutorials went along: the first two levels are stored as taught, and the funnel saw
  // each of its steps once, but "app_loaded", which comes with every level start.
  const auto tutorials = save["completedTutorials"].get<std::vector<std::string>>();
  for (const char* id : {"onboarding", "collection", "hint"})
    EXPECT_NE(std::find(tutorials.begin(), tutorials.end(), id), tutorials.end()) << id;
  std::map<std::string, int> funnel;
  std::vector<std::string> dayStarts;
  std::ifstream log(folder / "data" / "analytics.jsonl");
  for (std::string text; std::getline(log, text);) {
    const auto line = nlohmann::json::parse(text);
    if (line["road"] == "channel" && line["name"] == "self_play")
      dayStarts.push_back(line["params"]["value"].get<std::string>());
    if (line["road"] == "facade" && line["name"] == "tutorial" && line["params"]["id"] == "tech_funnel")
      ++funnel[line["params"]["step"].get<std::string>()];
  }
  for (const char* step : {"start_loading", "first_swipe", "3_dots_connected", "remaining_connections",
                           "correct_triangles", "crystal_right_side", "crystal_left_side", "next_level_button",
                           "2_level_tap", "level_2_completed", "level_2_next_button", "any_level3_started",
                           "any_level3_completed", "any_level4_started", "any_level4_completed"})
    EXPECT_EQ(funnel[step], 1) << step;
  EXPECT_GE(funnel["app_loaded"], levels);
  EXPECT_EQ(funnel.size(), 16u);
  // The channel hears every level start with the day's running count.
  ASSERT_GE(static_cast<int>(dayStarts.size()), levels);
  for (std::size_t i = 0; i < dayStarts.size(); ++i) EXPECT_EQ(dayStarts[i], std::to_string(i + 1));
  fs::remove_all(folder);
}

}  // namespace

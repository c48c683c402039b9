/*
 * Checks the manager that answers level, preset and daily challenge lookups against a small map
 * held in memory. The fixture puts a progression of two blocks into a remote configuration, lists
 * presets for some of its levels in a settings object, and builds the manager from both. Tests ask
 * by id, by position or by challenge and compare the answers, reading a LogCapture to see how a
 * miss is reported. A LevelConfig finds its preset through the manager held by the Director, so
 * that test has to install the manager there first.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "frame/director/DirectorTestAccess.h"
#include "puzzle/content/ContentManager.h"
#include "support/JsonRemoteConfig.h"

namespace plenora {
namespace {

// Blocks of 5 and 7 levels; "twice" is listed in both blocks.
constexpr const char* kProgression = R"({
  "name": "test",
  "blocks": [
    {"name": "1", "completeLevelsRequired": 0,
     "levels": [{"id": "a1"}, {"id": "a2", "type": "Rewarded"}, {"id": "twice", "countKeys": 1}, {"id": "a4"}, {"id": "a5"}]},
    {"name": "2", "completeLevelsRequired": 5,
     "levels": [{"id": "b1"}, {"id": "b2", "isHaveGift": true}, {"id": "b3"}, {"id": "twice"}, {"id": "b5"},
                {"id": "b6"}, {"id": "b7"}]}]})";

// The name is derived from the id, so a test can tell whose preset it was given: "twice" becomes
// "name of twice".
LevelPreset Level(const std::string& id) {
  LevelPreset preset;
  preset.id = id;
  preset.displayedName = "name of " + id;
  return preset;
}

class ContentManagerTest : public ::testing::Test {
 protected:
  // The remote values must be in place before the manager is built, because it reads them in its
  // constructor and does not see later changes.
  ContentManagerTest() {
    remote.values["levels_progression"] = nlohmann::json::parse(kProgression);
    auto settings = std::make_shared<ContentSettings>();
    // Only four of the map's ids get a preset. "b1" is left out on purpose, so tests have a level
    // that is in the progression but has no preset.
    for (const char* id : {"a1", "a2", "twice", "b2"}) settings->availableLevels.push_back(Level(id));
    settings->tutorialLevels.push_back(Level("a1"));
    DailyChallenge december;
    december.id = 12;
    december.levelIds = {"d1", "d2", "d3", "d4"};
    // Dates are stored as ticks. With a start of 1 December, "d1" to "d4" fall on the 1st to the
    // 4th, one level a day.
    december.beginDate = TicksOf(DateTime(std::chrono::local_days(std::chrono::year(2026) / 12 / 1)));
    settings->dailyChallenges.push_back(december);
    content = std::make_shared<ContentManager>(settings, remote);
  }
  // One test hands the manager to the Director, and clearing it here keeps a later test from
  // finding it even when an assertion ended that test early.
  ~ContentManagerTest() override { DirectorTestAccess::SetContent(nullptr); }

  // Declared before the manager, so it is destroyed after it.
  testing::JsonRemoteConfig remote;
  std::shared_ptr<ContentManager> content;
};

// A preset that was found is remembered by the LevelConfig, but an empty answer is not: the same
// config answers null first and the preset once the Director has a manager.
TEST_F(ContentManagerTest, LevelConfigKeepsThePresetItFoundFirst) {
  LevelConfig* config = content->GetLevelConfig("twice");
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->Preset(), nullptr);  // no content manager in the Director yet
  DirectorTestAccess::SetContent(content);
  // Pointers are compared, so this must be the very preset the manager holds and not an equal
  // copy.
  EXPECT_EQ(config->Preset(), content->GetLevelPreset("twice"));
  {
    engine::LogCapture log;
    EXPECT_EQ(content->GetLevelConfig("b1")->Preset(), nullptr);
    EXPECT_TRUE(log.Contains("Level preset for id 'b1' not found"));
  }
  // The fixture still owns the manager, so the remembered preset stays alive although the Director
  // can no longer reach it.
  DirectorTestAccess::SetContent(nullptr);
  ASSERT_NE(config->Preset(), nullptr);  // kept from the first lookup
  EXPECT_EQ(config->Preset()->ID(), "twice");
}

TEST_F(ContentManagerTest, NumbersLevelsAcrossBlocks) {
  struct Case {
    const char* id;
    int number;
  };
  // Numbers start at 1 and run on across blocks, so "b2" is 5 + 2 = 7. "twice" stands at 3 and at
  // 9, and the first place counts.
  for (const Case& c : {Case{"a1", 1}, Case{"a5", 5}, Case{"b1", 6}, Case{"b2", 7}, Case{"b7", 12}, Case{"twice", 3}}) {
    int number = -1;
    const LevelConfig* level = content->GetLevelConfig(c.id, number);
    ASSERT_NE(level, nullptr) << c.id;
    EXPECT_EQ(level->id, c.id);
    EXPECT_EQ(number, c.number) << c.id;
  }
  // 5 + 7 entries, with "twice" counted in both blocks.
  EXPECT_EQ(content->LevelsCount(), 12);
  EXPECT_EQ(content->GetLevelConfig("b2")->isHaveGift, true);
  EXPECT_EQ(content->GetLevelConfig("a2")->type, LevelType::Rewarded);
}

TEST_F(ContentManagerTest, FindsLevelsByPosition) {
  struct Case {
    int index;
    const char* id;
  };
  // Positions start at 0, one below the level number: "b2" is number 7 and position 6. Positions 4
  // and 5 lie on either side of the block boundary.
  for (const Case& c : {Case{0, "a1"}, Case{4, "a5"}, Case{5, "b1"}, Case{6, "b2"}, Case{11, "b7"}}) {
    const LevelConfig* level = content->GetLevelConfig(c.index);
    ASSERT_NE(level, nullptr) << c.index;
    EXPECT_EQ(level->id, c.id);
  }
  // 12 is one past the last position and -1 one before the first; both answer null with a warning.
  for (int index : {12, -1}) {
    engine::LogCapture log;
    EXPECT_EQ(content->GetLevelConfig(index), nullptr);
    EXPECT_TRUE(log.Contains("Level config for index '" + std::to_string(index) + "' not found"));
  }
}

TEST_F(ContentManagerTest, MissingIdsWarnAndAnswerNothing) {
  engine::LogCapture log;
  int number = -1;
  EXPECT_EQ(content->GetLevelConfig("A1", number), nullptr);  // ids are case-sensitive
  // A miss overwrites the number with 0, which no real level has because numbering starts at 1.
  EXPECT_EQ(number, 0);
  EXPECT_TRUE(log.Contains("Level config for id 'A1' not found"));
  EXPECT_EQ(content->GetLevelConfig("a1 "), nullptr);
  EXPECT_TRUE(log.Contains("Level config for id 'a1 ' not found"));

  // In the progression but not in the build.
  ASSERT_NE(content->GetLevelConfig("b1"), nullptr);
  EXPECT_EQ(content->GetLevelPreset("b1"), nullptr);
  EXPECT_TRUE(log.Contains("Level preset for id 'b1' not found"));

  EXPECT_EQ(content->FindChallengeForLevel("a1"), nullptr);
  EXPECT_TRUE(log.Contains("Daily challenge for level id 'a1' not found"));
}

TEST_F(ContentManagerTest, AnswersPresetsAndTutorialLevels) {
  const LevelPreset* preset = content->GetLevelPreset("twice");
  ASSERT_NE(preset, nullptr);
  EXPECT_EQ(preset->Name(), "name of twice");
  ASSERT_EQ(content->TutorialLevels().size(), 1u);
  EXPECT_EQ(content->TutorialLevels()[0].ID(), "a1");
}

TEST_F(ContentManagerTest, NextLevelStaysInsideItsBlock) {
  LevelsProgression& progression = content->LevelsProgression();
  struct Case {
    const char* id;
    const char* next;  // nullptr: none
  };
  // The search ends with the block: "a5" has no next level although "b1" follows it on the map.
  for (const Case& c : {Case{"a1", "a2"}, Case{"a4", "a5"}, Case{"a5", nullptr}, Case{"b6", "b7"}, Case{"b7", nullptr},
                        Case{"twice", "b5"},  // the last occurrence counts
                        Case{"unknown", nullptr}}) {
    const LevelConfig* next = progression.GetNextLevelConfig(c.id);
    if (c.next == nullptr) {
      EXPECT_EQ(next, nullptr) << c.id;
    } else {
      ASSERT_NE(next, nullptr) << c.id;
      EXPECT_EQ(next->id, c.next) << c.id;
    }
  }
  ASSERT_NE(progression.GetLevelBlock("b3"), nullptr);
  EXPECT_EQ(progression.GetLevelBlock("b3")->name, "2");
  // The opposite rule to the next level lookup above: here the earlier block wins, so the two
  // answers for "twice" come from different blocks.
  EXPECT_EQ(progression.GetLevelBlock("twice")->name, "1");  // the first occurrence
  EXPECT_EQ(progression.GetLevelBlock("nope"), nullptr);

  LevelConfig* level = nullptr;
  int index = -1;
  EXPECT_TRUE(progression.blocks[1].TryGetLevel("b3", level, index));
  // The index counts within the block, so "b3" is 2 here while its position on the whole map is 7.
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(progression.blocks[0].TryGetLevel("b3", level, index));
  // The pointer still held "b3" from the call before, so null shows that a failed search clears
  // it.
  EXPECT_EQ(level, nullptr);
}

TEST_F(ContentManagerTest, ChallengeDayOfALevel) {
  using namespace std::chrono;
  const DateTime december = DateTime(local_days(year(2026) / 12 / 1));
  ASSERT_NE(content->FindChallengeForLevel("d3"), nullptr);
  EXPECT_EQ(content->FindChallengeForLevel("d3")->Id(), 12);
  // "d3" has index 2 in the month, so its day begins on 3 December and ends on 4 December, when
  // the next level's day begins.
  EXPECT_EQ(content->FindChallengeBeginDateForLevel("d3"), december + days(2));
  EXPECT_EQ(content->FindChallengeEndDateForLevel("d3"), december + days(3));
  // A level outside the challenges gets the largest date for both its begin and its end.
  EXPECT_EQ(content->FindChallengeBeginDateForLevel("a1"), MaxDateTime());
  EXPECT_EQ(content->FindChallengeEndDateForLevel("a1"), MaxDateTime());
  EXPECT_EQ(TicksOf(MaxDateTime()), 3155378975999999999);
  EXPECT_EQ(year_month_day(floor<days>(MaxDateTime())), year(9999) / 12 / 31);
}

// Null settings are accepted and act as empty ones, so the manager can be built from remote values
// alone.
TEST(ContentManagerRemoteTest, ReadsRemoteValuesOnceWithDefaults) {
  testing::JsonRemoteConfig remote;
  remote.values["levels_progression"] = nlohmann::json::parse(kProgression);
  remote.values["reward_multipliers"] = {{"multipliers", {1.5, 2.5}}};
  engine::LogCapture log;
  ContentManager content(nullptr, remote);
  EXPECT_TRUE(log.Contains("Requesting progression"));

  // Replacing the value after construction shows that the count comes from what was read then.
  remote.values["levels_progression"] = {{"blocks", nlohmann::json::array()}};
  EXPECT_EQ(content.LevelsCount(), 12);  // later changes do not reach it
  EXPECT_EQ(content.RewardMultipliers().GetMultipliers(), (std::vector<float>{1.5f, 2.5f}));
  EXPECT_EQ(content.RanksSettings().GetRewardSizeByPuzzleOnRank(3), 0);  // absent: empty tables
  EXPECT_TRUE(content.Settings().availableLevels.empty());
}

TEST(ContentManagerRemoteTest, UnreadableProgressionGivesAnEmptyMap) {
  testing::JsonRemoteConfig remote;
  remote.values["levels_progression"] = {{"blocks", {{{"levels", {{{"type", "Rewarded"}}}}}}}};  // no "id"
  // Text where a table belongs. Each value is judged by itself, so this failure and the one above
  // are logged separately and the manager is still built.
  remote.values["ranks_settings"] = {{"rewardForPuzzleOnRank", "lots"}};
  engine::LogCapture log;
  ContentManager content(nullptr, remote);
  EXPECT_EQ(content.LevelsCount(), 0);
  EXPECT_TRUE(log.Contains("'levels_progression' is missing or unreadable"));
  EXPECT_TRUE(log.Contains("'ranks_settings' is missing or unreadable"));
  // This key was never set, so the built-in table of five applies.
  EXPECT_EQ(content.RewardMultipliers().GetMultipliers(), (std::vector<float>{2, 3, 4, 3, 2}));
  EXPECT_EQ(content.GetLevelConfig(0), nullptr);
}

}  // namespace
}  // namespace plenora

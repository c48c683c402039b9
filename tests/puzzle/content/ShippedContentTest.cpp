// The content the game ships with: every lookup the game makes must find real, playable levels.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/log/Log.h"
#include "engine/platform/assets/AssetLoader.h"
#include "puzzle/content/ContentManager.h"
#include "puzzle/model/preset/PuzzlePresetReader.h"
#include "services/publisher/PelluxGameConfig.h"
#include "support/JsonRemoteConfig.h"

namespace plenora {
namespace {

const std::string kAssets = std::string(PLENORA_SOURCE_DIR) + "/assets";

// A missing or broken file makes parse throw, which fails the test that asked for it.
nlohmann::json DefaultGameConfig() {
  std::ifstream in(kAssets + "/default-game-config.json");
  return nlohmann::json::parse(in);
}

// Builds the content from the real assets folder, with the default game config standing in for the
// remote one. The content manager is declared last and so destroyed first, while the settings and
// the remote config it was built from still exist.
class ShippedContentTest : public ::testing::Test {
 protected:
  ShippedContentTest() : assets(kAssets) {
    engine::LogCapture log;
    settings = ContentSettings::Load(assets);
    // The capture ends with the constructor, so its lines are copied for the tests to look at.
    settingsLog = log.Lines();
    const nlohmann::json config = DefaultGameConfig();
    for (const auto& [key, value] : config.items()) remote.values[key] = value;
    content = std::make_unique<ContentManager>(settings, remote);
  }

  // Loads and parses the picture of a level. A failure is recorded and an empty preset returned,
  // so the caller's loop goes on to the next level. ASSERT macros cannot be used here because they
  // need a function that returns void.
  PuzzlePreset Picture(const LevelPreset& level) {
    std::string text;
    EXPECT_TRUE(assets.TryLoadText(level.PuzzleReference(), text)) << level.ID();
    auto read = PuzzlePresetReader::TryRead(text);
    EXPECT_TRUE(read.preset) << level.PuzzleReference() << ": " << read.error;
    return read.preset ? *read.preset : PuzzlePreset{};
  }

  engine::AssetLoader assets;
  std::shared_ptr<ContentSettings> settings;
  std::vector<std::string> settingsLog;
  testing::JsonRemoteConfig remote;
  std::unique_ptr<ContentManager> content;
};

TEST_F(ShippedContentTest, SettingsListEveryLevelOnce) {
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(settingsLog.empty()) << settingsLog.front();
  std::set<std::string> ids;
  for (const LevelPreset& level : settings->availableLevels) {
    // insert() reports false in second when the id was already there.
    EXPECT_TRUE(ids.insert(level.ID()).second) << "listed twice: " << level.ID();
    EXPECT_FALSE(level.Name().empty()) << level.ID();
    EXPECT_TRUE(level.ContainsIcon() && assets.Exists(level.iconReference)) << level.ID();
    EXPECT_FALSE(level.ContainsModel()) << level.ID();
  }
  // Every level of the build is on the map or in a daily month.
  for (const std::string& id : ids) {
    engine::LogCapture quiet;
    const bool onMap = content->LevelsProgression().GetLevelConfig(id) != nullptr;
    // The daily tutorial level needs no place on the map or in a month, so it is let through by
    // its id.
    const bool daily = content->FindChallengeForLevel(id) != nullptr || id == settings->dailyChallengeTutorialLevelId;
    EXPECT_TRUE(onMap || daily) << id << " is never offered";
  }
}

TEST_F(ShippedContentTest, EveryMapLevelHasAPlayablePicture) {
  const LevelsProgression& progression = content->LevelsProgression();
  ASSERT_GE(progression.blocks.size(), 3u);
  EXPECT_EQ(progression.blocks[0].name, "1");
  EXPECT_EQ(progression.blocks[0].completeLevelsRequired, 0);
  EXPECT_GE(content->LevelsCount(), 25);  // the onboarding picture and at least 24 more

  // The required count starts at -1 so that the first block, which requires 0, passes the strict
  // comparison below.
  int rewarded = 0, gifts = 0, keys = 0, previousRequired = -1;
  std::size_t firstTriangles = 0, lastTriangles = 0;
  for (int index = 0; index < content->LevelsCount(); ++index) {
    const LevelConfig* config = content->GetLevelConfig(index);
    ASSERT_NE(config, nullptr);
    const LevelPreset* level = content->GetLevelPreset(config->id);
    ASSERT_NE(level, nullptr) << config->id;
    const std::size_t triangles = Picture(*level).triangles.size();
    // Index 0 is the onboarding picture, so the first ordinary level is at 1. Together with the
    // last level it bounds the growth in size: at most 30 triangles at the start and at least 250
    // at the end.
    if (index == 1) firstTriangles = triangles;
    lastTriangles = triangles;
    // A bool adds 0 or 1, so these sums count levels, while keys adds up the amounts.
    rewarded += config->type == LevelType::Rewarded;
    gifts += config->isHaveGift;
    keys += config->countKeys;
    EXPECT_TRUE(config->type == LevelType::Default || config->type == LevelType::Rewarded) << config->id;
  }
  for (const auto& block : progression.blocks) {
    // Each block must ask for more completed levels than the one before, otherwise two blocks
    // would open together.
    EXPECT_GT(block.completeLevelsRequired, previousRequired) << block.name;
    previousRequired = block.completeLevelsRequired;
    // The search for a next level stops at the end of the block: after its last level the answer
    // is null, even when another block follows.
    EXPECT_EQ(content->LevelsProgression().GetNextLevelConfig(block.levels.back().id), nullptr) << block.name;
  }
  EXPECT_GE(rewarded, 2);
  EXPECT_GE(gifts, 2);
  EXPECT_GE(keys, 3);  // enough for a chest room
  EXPECT_LE(firstTriangles, 30u);
  EXPECT_GE(lastTriangles, 250u);
  // The level the map tutorial points at after onboarding is an ordinary one.
  EXPECT_EQ(content->GetLevelConfig(1)->type, LevelType::Default);
}

// The rule of docs/levels.md, so that every block, new ones too, has one chest room and one gift:
// three keys per block on ordinary levels that can pay them, and the gift on the block's last level.
TEST_F(ShippedContentTest, EveryBlockPaysThreeKeysThenEndsOnItsGift) {
  // The level number from which keys are paid comes from the config, so changing it there can make
  // the key layout of the blocks fail here.
  std::int32_t keysFrom = 0;
  ASSERT_TRUE(remote.TryGetValue("reward_screen_chestroom", keysFrom));
  int position = 0;  // in the whole progression, from 1
  for (const auto& block : content->LevelsProgression().blocks) {
    int keys = 0;
    for (size_t i = 0; i < block.levels.size(); ++i) {
      const LevelConfig& level = block.levels[i];
      // Not reset between blocks: if the first block had 10 levels, the second would begin at 11.
      ++position;
      const bool last = i + 1 == block.levels.size();
      const std::string where = block.name + "/" + level.id;
      EXPECT_EQ(level.isHaveGift, last) << where << ": the gift is the block's last level";
      EXPECT_TRUE(level.countKeys == 0 || level.countKeys == 1) << where;
      // The checks after this line apply to levels that pay a key.
      if (level.countKeys == 0) continue;
      keys += level.countKeys;
      EXPECT_EQ(level.type, LevelType::Default) << where << ": a rewarded level may be left unplayed";
      EXPECT_FALSE(last) << where << ": a gift level keeps at most two keys";
      EXPECT_GE(position, keysFrom) << where << ": no key is paid this early";
    }
    EXPECT_EQ(keys, 3) << "block " << block.name;
  }
}

TEST_F(ShippedContentTest, OnboardingTeachesOneStepPerSegment) {
  ASSERT_FALSE(content->TutorialLevels().empty());
  const LevelPreset& onboarding = content->TutorialLevels()[0];
  int number = 0;
  // This overload also reports the number of the level on the map, counted from 1.
  ASSERT_NE(content->GetLevelConfig(onboarding.ID(), number), nullptr);
  EXPECT_EQ(number, 1);  // the tutorial version of the first map level

  const PuzzlePreset picture = Picture(onboarding);
  // Stops the test here if segments are missing, since the checks at the end index segments 0 to 2
  // directly.
  ASSERT_GE(picture.SegmentsCount(), 4);
  // Lines the player draws per segment: required lines less those drawn for them.
  std::vector<int> toDraw(static_cast<std::size_t>(picture.SegmentsCount()), 0);
  for (const auto& vertex : picture.vertices) {
    for (std::size_t s = 0; s < vertex.requiredConnections.size(); ++s) {
      for (int k = 0; k < vertex.requiredConnections[s].Count(); ++k) {
        // Both ends of a line name each other, so it is counted at the end with the lower index. A
        // line between 2 and 5 counts at vertex 2, because 5 > 2, and not again at 5.
        if (vertex.requiredConnections[s][k] > vertex.index) ++toDraw[s];
      }
    }
  }
  // Takes off the lines that are there from the start. One line can serve several segments, so it
  // is taken off in each segment that requires it. Looking at the list of one end is enough
  // because the other end holds the same line.
  for (const auto& line : picture.connectionsOnAvailable) {
    for (std::size_t s = 0; s < toDraw.size(); ++s) {
      if (picture.vertices[line.IndexA()].IsBelongsToSegment(static_cast<int>(s)) &&
          picture.vertices[line.IndexA()].requiredConnections[s].Contains(line.IndexB())) {
        --toDraw[s];
      }
    }
  }
  // If the segment required three lines, two of them would have to be drawn already.
  EXPECT_EQ(toDraw[0], 1);  // one line
  EXPECT_EQ(picture.GetTrianglesCountInSegments()[1], 1);  // one triangle
  EXPECT_GE(picture.GetTrianglesCountInSegments()[2], 2);  // a few triangles
}

TEST_F(ShippedContentTest, DailyMonthsPointAtLevelsOfTheBuild) {
  ASSERT_FALSE(settings->dailyChallenges.empty());
  EXPECT_NE(content->GetLevelPreset(settings->dailyChallengeTutorialLevelId), nullptr);
  for (const DailyChallenge& month : settings->dailyChallenges) {
    // The end must lie strictly after the beginning, so a month without any length fails.
    EXPECT_LT(month.BeginDate(), month.EndDate());
    for (int day = 0; day < month.LevelsCount(); ++day) {
      const std::string& id = month.Levels()[static_cast<std::size_t>(day)];
      // Compares addresses, not contents: the manager has to return the very element of
      // settings->dailyChallenges. It also fails when a level is listed in two months, since one
      // id cannot lead to both.
      EXPECT_EQ(content->FindChallengeForLevel(id), &month) << id;
      // Each level has its own day, counted from the start of its month: in a month that begins on
      // 1 March, index 2 belongs to 3 March.
      EXPECT_EQ(content->FindChallengeBeginDateForLevel(id), month.BeginDate() + std::chrono::days(day)) << id;
      const LevelPreset* level = content->GetLevelPreset(id);
      ASSERT_NE(level, nullptr) << id;
      // The preset itself is not needed; the call is made for the checks inside Picture.
      Picture(*level);
      EXPECT_EQ(content->LevelsProgression().GetLevelConfig(id), nullptr) << id << " is on the map too";
    }
  }
}

TEST_F(ShippedContentTest, DefaultGameConfigFillsEveryPublisherField) {
  const nlohmann::json config = DefaultGameConfig();
  PelluxGameConfig record;
  // Opened before Apply so that a complaint about any value shows up in the check below.
  engine::LogCapture log;
  record.Apply(config);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  // Goes from the file to the record, so a key the record does not know fails here. The list below
  // goes the other way and finds keys that the file lacks.
  for (const auto& [key, value] : config.items()) EXPECT_TRUE(record.TryGetField(key)) << key;
  // Every key the game reads that the publisher's record holds.
  for (const char* key :
       {"style", "is_push_notifications_enabled", "levels_progression", "ranks_settings", "reward_multipliers",
        "is_fast_undo_enabled", "is_intersection_highlight_enabled", "hard_tutor_use_hint",
        "completed_levels_count_to_disable_deadlock_undo", "undo_tutorial_levels_count", "undo_tutorial_max_count",
        "double_tap_tutorial_levels_count_from", "double_tap_tutorial_levels_count_to", "double_tap_tutorial_max_count",
        "win_screen", "show_rewards", "completed_levels_to_show_multiply_screen", "level_number_to_show_multiply_screen",
        "show_multiply_screen_rewarded_level", "show_reward_screen", "reward_screen_biggift", "reward_screen_chestroom",
        "show_reward_biggift", "show_reward_chestroom", "custom_level_reward", "daily_level_reward",
        "rewarded_level_gem_count", "show_rank", "completed_levels_count_to_unlock_challenge",
        "days_count_to_make_challenge_level_paid", "all_daily_levels_free", "unlock_challenge_level_price",
        "chests_room_rewards", "chests_room_best_rewards", "big_gift_rewards", "is_rewarded_level_popup_available",
        "hint_1_price", "hint_10_price", "levels_before_banner"}) {
    EXPECT_TRUE(config.contains(key)) << key;
  }
  // Reads two tables through the content manager, which shows that the config values reach it in a
  // form it can use.
  EXPECT_EQ(content->RanksSettings().GetRewardSizeByPuzzleOnRank(0), 1);
  EXPECT_EQ(content->RewardMultipliers().MultipliersCount(), 5);
}

}  // namespace
}  // namespace plenora

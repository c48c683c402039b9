/*
 * Checks how experience maps to ranks, how remote settings change the ranks and the rewards tied
 * to them, and how a rank collection is loaded. The arithmetic tests build small collections from
 * bare thresholds and need no running game; the reward test uses the game fixture, because it
 * reads the current rank through the Director and the inventory. The loading tests go through the
 * platform's asset loader, first with the shipped assets and then with broken records in a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/assets/AssetLoader.h"
#include "meta/ranks/RewardsWorld.h"
#include "meta/ranks/UserRank.h"
#include "meta/ranks/UserRanksCollection.h"
#include "puzzle/content/RanksSettings.h"
#include "support/TempDataFolder.h"

namespace plenora {
namespace {

UserRanksCollection Thresholds(std::vector<int> required) {
  std::vector<UserRank> ranks;
  // The size is read before the rank is added, so names count from R0: Thresholds({5, 10}) gives
  // R0 at 5 and R1 at 10.
  for (int r : required) ranks.emplace_back("R" + std::to_string(ranks.size()), r, "");
  return UserRanksCollection(std::move(ranks));
}

// The index is that of the last rank whose threshold is reached, or 0 if none is. The share is
// (experience - reached) / (next - reached), held to 0..1: 9 in {0, 10} gives 9 / 10. Between
// INT32_MIN and INT32_MAX an experience of 0 gives 2^31 / (2^32 - 1), about 0.5; both differences
// overflow an int, so they have to be taken in a wider type.
TEST(RankArithmetic, IndexAndPercentFollowTheThresholds) {
  struct Case {
    std::vector<int> required;
    int experience;
    int index;
    // A share from 0 to 1, not a number out of 100.
    float percentToNext;
  };
  const Case cases[] = {
      {{0, 10, 25}, 12, 1, 2.0f / 15.0f},  // (12 - 10) / 15
      {{0, 10}, 9, 0, 0.9f},
      {{0, 10, 10, 20}, 10, 2, 0.0f},      // two equal thresholds: the later rank holds
      {{0, 10, 25}, 40, 2, 1.0f},          // the last rank: its "next" is itself, full
      {{5, 10}, 3, 0, 0.0f},               // below the first threshold
      {{0, 10, 25}, -4, 0, 0.0f},
      // Remote thresholds at the ends of int: the step is wider than an int holds.
      {{INT32_MIN, INT32_MAX}, INT32_MIN, 0, 0.0f},
      {{INT32_MIN, INT32_MAX}, 0, 0, 0.5f},
  };
  for (const auto& c : cases) {
    const auto ranks = Thresholds(c.required);
    const int index = ranks.GetRankIndexByExperience(c.experience);
    EXPECT_EQ(index, c.index) << "experience " << c.experience;
    EXPECT_NEAR(ranks.GetPercentToRank(c.experience, index + 1), c.percentToNext, 1e-5f) << "experience " << c.experience;
  }
}

TEST(RankArithmetic, StepsClampAtBothEnds) {
  const auto ranks = Thresholds({0, 10, 10, 25});
  // Ranks 1 and 2 both start at 10, so the step between them has no width. It counts as full
  // instead of dividing by zero, even though 7 is below both.
  EXPECT_FLOAT_EQ(ranks.GetPercentToRank(7, 2), 1.0f) << "a step of zero experience is full";
  EXPECT_EQ(ranks.GetExperienceToRank(0), 0);
  EXPECT_EQ(ranks.GetExperienceToRank(3), 15);
  EXPECT_EQ(ranks.GetExperienceToRank(9), 0) << "past the end the step ends at the last rank itself";
  // Comparing addresses shows that the answer refers to the collection's own rank and isn't a
  // copy. An index past either end is held to the nearest rank.
  EXPECT_EQ(&ranks.GetRankByIndex(9), &ranks.ranks.back());
  EXPECT_EQ(&ranks.GetRankByIndex(-1), &ranks.ranks.front());
  // Below the first threshold this lookup answers null, whereas GetRankIndexByExperience answers 0
  // for the same 3 in {5, 10}. Its callers have to allow for null.
  EXPECT_EQ(Thresholds({5, 10}).GetRankByExperience(3), nullptr);
  EXPECT_EQ(Thresholds({5, 10}).GetRankByExperience(12)->name, "R1");
  EXPECT_EQ(Thresholds({INT32_MIN, INT32_MAX}).GetExperienceToRank(1), INT32_MAX) << "a step past int is held at its end";
}

TEST(RankArithmetic, ANewCollectionHoldsTheTenTitles) {
  const UserRanksCollection ranks;
  ASSERT_EQ(ranks.RanksCount(), 10);
  EXPECT_EQ(ranks.ranks[0].name, "Beginner");
  EXPECT_EQ(ranks.ranks[8].name, "Old master");
  EXPECT_EQ(ranks.ranks[9].experienceRequired, 10);
  EXPECT_EQ(ranks.ranks[1].iconTint, engine::Color::Clear());
}

TEST(RankArithmetic, RemoteThresholdsReplaceAsManyRanksAsBothHave) {
  struct Case {
    std::vector<int> remote;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {{}, {0, 2, 3, 4}},
      {{0, 5}, {0, 5, 3, 4}},
      {{1, 6, 12, 20, 30, 42}, {1, 6, 12, 20}},
  };
  for (const auto& c : cases) {
    // Values are replaced by position up to the end of the shorter list, and the result isn't
    // sorted: {0, 5} over {0, 2, 3, 4} leaves 5 ahead of 3. Of six remote values the last two are
    // dropped.
    auto ranks = Thresholds({0, 2, 3, 4});
    RanksSettings settings;
    settings.rankExperienceRequired = c.remote;
    ModifyRanksCollection(settings, ranks);
    std::vector<int> got;
    for (const auto& r : ranks.ranks) got.push_back(r.experienceRequired);
    EXPECT_EQ(got, c.expected);
  }
}

class RankRewards : public testing::RewardsWorld {};

TEST_F(RankRewards, PuzzleRewardAndVideoShareFollowTheCurrentRank) {
  UseRanksSettings({{"rewardForPuzzleOnRank", {3, 2}}, {"rewardForAdVideoOnRank", {0.5, 0.25}}});
  // Thresholds one apart make the experience equal to the rank's index. The reward lists hold two
  // values for seven ranks, and their last value serves the ranks beyond: index 5 gets 2 and 0.25,
  // the same as index 1.
  Ranks() = Thresholds({0, 1, 2, 3, 4, 5, 6});
  struct Case {
    int experience;
    int puzzleReward;
    float videoShare;
  };
  for (const Case& c : {Case{0, 3, 0.5f}, Case{1, 2, 0.25f}, Case{5, 2, 0.25f}}) {
    Inv().UserExperience(c.experience);
    EXPECT_EQ(UserRank::GetExperienceRewardForPuzzle(), c.puzzleReward) << "experience " << c.experience;
    EXPECT_FLOAT_EQ(UserRank::GetExperiencePercentRewardForRewardAd(), c.videoShare) << "experience " << c.experience;
  }
}

TEST(RankSettingsAsset, TheShippedRanksHaveIconsTintsAndRisingThresholds) {
  engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(PLENORA_SOURCE_DIR "/assets"));
  const auto ranks = UserRanksCollection::Load();
  ASSERT_EQ(ranks->RanksCount(), 10);
  for (int i = 0; i < ranks->RanksCount(); ++i) {
    const UserRank& rank = ranks->ranks[static_cast<std::size_t>(i)];
    EXPECT_TRUE(engine::Platform::Assets().Exists("ui/ranks/" + rank.iconName + ".png")) << rank.name;
    EXPECT_GT(rank.iconTint.a, 0.0f) << rank.name;
    if (i > 0) {
      // Strictly greater, because with two equal thresholds the earlier rank could not be held:
      // the later one wins at once.
      EXPECT_GT(rank.experienceRequired, ranks->ranks[static_cast<std::size_t>(i) - 1].experienceRequired);
    }
  }
  engine::Platform::Reset();
}

TEST(RankSettingsAsset, AnUnreadableRecordFallsBackToTheNewCollectionWithAnError) {
  const char* records[] = {
      R"({"isContentOpen": false})",                                       // no record at all
      R"({"ranksCollection": {"ranks": []}})",                              // no rank
      R"({"ranksCollection": {"ranks": [{"name": 3}]}})",                   // a name that is no text
      R"({"ranksCollection": {"ranks": [{"name": "A", "iconTint": "pink"}]}})",
      R"({"ranksCollection": {"ranks": [{"name": "A", "experienceRequired": 1.5}]}})",
      R"({"ranksCollection": {"ranks": [{"name": "A", "experienceRequired": -3}]}})",  // no negative experience
      R"({"ranksCollection": [1, 2]})",
      R"(not json)",
  };
  testing::TempDataFolder assets("plenora-rank-assets");
  // An ofstream creates a file but not the folder it lies in.
  std::filesystem::create_directories(assets / "settings");
  engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(assets.Path()));
  for (const char* record : records) {
    // The temporary stream closes at the end of the statement, so the record is written out before
    // Load reads it. Opening it truncates the file, so nothing of the previous record remains.
    std::ofstream(assets / "settings/Broken.json") << record;
    // A new capture for each record, so that a message logged for an earlier one can't satisfy the
    // check.
    engine::LogCapture log;
    const auto ranks = UserRanksCollection::Load("Broken");
    // Several of the records list a single rank, so a count of 10 shows that the whole record was
    // given up, not just its bad field.
    EXPECT_EQ(ranks->RanksCount(), 10) << record;
    EXPECT_EQ(ranks->ranks[1].name, "Apprentice") << record;
    EXPECT_TRUE(log.Contains("default ranks")) << record;
  }
  // The asset loader is set for the whole process, so it is reset here rather than left pointing
  // at the temporary folder.
  engine::Platform::Reset();
}

}  // namespace
}  // namespace plenora

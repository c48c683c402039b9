/*
 * Pins down how the content records read their JSON and answer lookups. LevelsProgression::Parse
 * reports bad text through an empty result and an error string, while the daily challenge, rank
 * and multiplier records are converted by nlohmann::json and throw its exceptions. Lookups outside
 * a table do not fail: they fall back to a fixed answer, and the tests show which one each record
 * gives.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "puzzle/content/DailyChallenge.h"
#include "puzzle/content/LevelsProgression.h"
#include "puzzle/content/RanksSettings.h"
#include "puzzle/content/RewardMultipliers.h"

namespace plenora {
namespace {

TEST(LevelsProgressionParseTest, ReadableAndUnreadableValues) {
  // For an unreadable value the levels field is not looked at, and its 0 is a filler.
  struct Case {
    const char* json;
    bool readable;
    int levels;
  };
  // Blank text is an empty progression, not an error. A level type may be a name or a number, but
  // 9 stands for no type. Null counts as absent. Levels are added up over the blocks, so the row
  // with a, b and c gives 2 + 1 = 3. 1.5e40 is refused because no integer can hold it.
  const Case cases[] = {
      {"", true, 0},
      {"  \n", true, 0},
      {"{}", true, 0},
      {R"({"name": "x", "blocks": []})", true, 0},
      {R"({"blocks": [{"levels": [{"id": "a"}, {"id": "b", "type": "Daily"}]}, {"levels": [{"id": "c", "type": 1}]}]})", true, 3},
      {R"({"blocks": [{"levels": [{"id": "a", "type": null, "countKeys": null}]}]})", true, 1},
      // A level entry without "id" makes the whole value unreadable, wherever it is.
      {R"({"blocks": [{"levels": [{"id": "a"}]}, {"levels": [{"id": "b"}, {"type": "Rewarded"}]}]})", false, 0},
      {R"({"blocks": [{"levels": [{"id": 7}]}]})", false, 0},
      {R"({"blocks": [{"levels": [{"id": "a", "type": "rewarded"}]}]})", false, 0},  // names are exact
      {R"({"blocks": [{"levels": [{"id": "a", "type": 9}]}]})", false, 0},
      {R"({"blocks": [{"levels": [{"id": "a", "countKeys": "2"}]}]})", false, 0},
      {R"({"blocks": [{"completeLevelsRequired": 1.5e40, "levels": []}]})", false, 0},
      // Counts are never negative.
      {R"({"blocks": [{"completeLevelsRequired": -1, "levels": []}]})", false, 0},
      {R"({"blocks": [{"levels": [{"id": "a", "countKeys": -2}]}]})", false, 0},
      {R"({"blocks": {"levels": []}})", false, 0},
      {R"({"blocks": [[]]})", false, 0},
      {"[]", false, 0},
      {"\"text\"", false, 0},
      {R"({"blocks": [)", false, 0},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto progression = LevelsProgression::Parse(c.json, error);
    EXPECT_EQ(progression.has_value(), c.readable) << c.json;
    if (progression) {
      EXPECT_EQ(progression->LevelsCount(), c.levels) << c.json;
    } else {
      EXPECT_FALSE(error.empty()) << c.json;
    }
  }
}

TEST(LevelsProgressionParseTest, ReadsEveryFieldByName) {
  std::string error;
  const auto progression = LevelsProgression::Parse(
      R"({"name": "spring", "blocks": [{"name": "1", "completeLevelsRequired": 4,
          "levels": [{"id": "cat", "type": "Rewarded", "countKeys": 2, "isHaveGift": true, "inScrollViewId": 9}]}]})",
      error);
  ASSERT_TRUE(progression) << error;
  EXPECT_EQ(progression->name, "spring");
  const LevelsBlockConfig& block = progression->blocks.at(0);
  EXPECT_EQ(block.name, "1");
  EXPECT_EQ(block.completeLevelsRequired, 4);
  const LevelConfig& level = block.levels.at(0);
  EXPECT_EQ(level.id, "cat");
  EXPECT_EQ(level.type, LevelType::Rewarded);
  EXPECT_EQ(level.countKeys, 2);
  EXPECT_TRUE(level.isHaveGift);
  EXPECT_EQ(level.inScrollViewId, 0);  // set by the map, never read

  // What it writes reads back the same.
  const auto again = LevelsProgression::Parse(nlohmann::json(*progression).dump(), error);
  // Both sides are turned into JSON for the comparison, and the type has to be written as its
  // name, not as a number.
  ASSERT_TRUE(again);
  EXPECT_EQ(nlohmann::json(*again), nlohmann::json(*progression));
  EXPECT_EQ(nlohmann::json(*again)["blocks"][0]["levels"][0]["type"], "Rewarded");
}

TEST(DailyChallengeTest, DaysAndDates) {
  const auto challenge = nlohmann::json::parse(R"({"monthId": 3, "id": 7, "levelIds": ["x", "y", "z"],
      "beginDate": 638763840000000000, "endDate": 638789760000000000, "monthIcon": "daily/march.png",
      "cups": ["c1", "c2"]})").get<DailyChallenge>();
  EXPECT_EQ(challenge.GetDayIndex("z"), 2);
  // An unknown id gives 0, the same as the first day. A caller that has to tell "w" from "x" must
  // ask IsContainsId.
  EXPECT_EQ(challenge.GetDayIndex("w"), 0);
  EXPECT_TRUE(challenge.IsContainsId("y"));
  EXPECT_FALSE(challenge.IsContainsId("Y"));
  EXPECT_EQ(challenge.LevelsCount(), 3);
  using namespace std::chrono;
  // 638763840000000000 ticks is 2025-03-01 00:00.
  EXPECT_EQ(challenge.BeginDate(), DateTime(local_days(year(2025) / 3 / 1)));
  // The dates lie 25920000000000 ticks apart. At 864000000000 ticks a day that is 30 days, from 1
  // to 31 March.
  EXPECT_EQ(challenge.EndDate(), DateTime(local_days(year(2025) / 3 / 31)));
  EXPECT_EQ(challenge.Cups()[1], "c2");
  EXPECT_EQ(challenge.Cups()[2], "");  // three slots, whatever the file holds

  // 3155378976000000000 ticks is the start of the year 10000, one tick past the last moment of
  // 9999. Negative ticks are refused at the other end.
  for (const char* bad : {R"({"beginDate": -1})", R"({"endDate": 3155378976000000000})", R"({"levelIds": "x"})", "[]"}) {
    EXPECT_THROW(nlohmann::json::parse(bad).get<DailyChallenge>(), nlohmann::json::exception) << bad;
  }
}

TEST(RankAndMultiplierTablesTest, NegativeExperienceIsRefused) {
  // One negative entry refuses the whole table, even after a good one as in [0, -4].
  for (const char* bad : {R"({"rankExperienceRequired": [0, -4]})", R"({"rewardForPuzzleOnRank": [-1]})",
                          R"({"rewardForAdVideoOnRank": [-0.5]})"}) {
    EXPECT_THROW(nlohmann::json::parse(bad).get<RanksSettings>(), nlohmann::json::type_error) << bad;
  }
}

TEST(RankAndMultiplierTablesTest, LastEntryServesHigherRanks) {
  const auto ranks = nlohmann::json::parse(R"({"rewardForPuzzleOnRank": [1, 2, 3], "rewardForAdVideoOnRank": [0.5]})")
                         .get<RanksSettings>();
  // The rank is held within the table at both ends: with three entries, 40 reads the last and -2
  // the first.
  EXPECT_EQ(ranks.GetRewardSizeByPuzzleOnRank(0), 1);
  EXPECT_EQ(ranks.GetRewardSizeByPuzzleOnRank(2), 3);
  EXPECT_EQ(ranks.GetRewardSizeByPuzzleOnRank(40), 3);
  EXPECT_EQ(ranks.GetRewardSizeByPuzzleOnRank(-2), 1);
  EXPECT_FLOAT_EQ(ranks.GetRewardSizeByAdVideoOnRank(5), 0.5f);
  EXPECT_EQ(RanksSettings{}.GetRewardSizeByPuzzleOnRank(1), 0);  // an empty table pays nothing

  // A default record already has five multipliers. Past the end it gives 1, which leaves a reward
  // unchanged, instead of repeating the last entry as the rank tables do.
  RewardMultipliers multipliers;
  EXPECT_EQ(multipliers.MultipliersCount(), 5);
  EXPECT_FLOAT_EQ(multipliers.GetMultiplier(2), 4.0f);
  EXPECT_FLOAT_EQ(multipliers.GetMultiplier(5), 1.0f);
  // A list in the JSON replaces the built-in five, and without the key they stay.
  EXPECT_FLOAT_EQ(nlohmann::json::parse(R"({"multipliers": [6]})").get<RewardMultipliers>().GetMultiplier(0), 6.0f);
  EXPECT_EQ(nlohmann::json::parse("{}").get<RewardMultipliers>().MultipliersCount(), 5);
}

}  // namespace
}  // namespace plenora

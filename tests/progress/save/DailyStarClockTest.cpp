/*
 * Pins the edges of a daily level's own day to the second with a fake clock. Each case finishes
 * the same level at a given time in a fresh inventory and reads the star back from the save, so
 * the star must also survive saving.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/platform/clock/FakeClock.h"
#include "progress/Inventory.h"
#include "SaveTestSupport.h"

using namespace plenora;
using plenora::testing::DataFolderTest;

namespace {

// A month of three days beginning 2026-12-01 at 10:00.
struct ThreeDays final : IDailyChallenges {
  // The day index counts from 0, so "d2" gives 1 and its day starts one day after the begin date.
  // An unknown id gives no days.
  std::optional<ChallengeDays> FindChallengeDays(const std::string& levelID) const override {
    const std::vector<std::string> levels = {"d1", "d2", "d3"};
    const auto at = std::find(levels.begin(), levels.end(), levelID);
    if (at == levels.end()) return std::nullopt;
    return ChallengeDays{*engine::ParseLocalDateTime("2026-12-01T10:00:00"), static_cast<int>(at - levels.begin()), levels};
  }
};

class DailyStarClock : public DataFolderTest {
 protected:
  UIChallengeCellStarType FinishDay2At(const char* now) {
    engine::Platform::UseClock(std::make_shared<engine::FakeClock>(*engine::ParseLocalDateTime(now)));
    auto inventory = Inventory::DeserializeWithData("{}");
    inventory->DailyChallenges(std::make_shared<ThreeDays>());
    inventory->IsLastStartedLevelFromChallenge(true);
    inventory->CompleteLevel("d2", true);
    // The fake clock is withdrawn before the save is read, so the star must have been settled on
    // completion.
    engine::Platform::UseClock(nullptr);
    return Inventory::Deserialize(Inventory::DataPath())->GetDailyStarType("d2");
  }
};

}  // namespace

// Day 2 runs from 2 December 10:00 to 3 December 10:00, by the game clock.
TEST_F(DailyStarClock, TheGemStarBelongsStrictlyInsideTheDay) {
  // Both edges are excluded: 10:00:00 on either day still gives Golden, and one second inside
  // gives Gem.
  const std::pair<const char*, UIChallengeCellStarType> cases[] = {
      {"2026-12-02T09:59:59", UIChallengeCellStarType::Golden}, {"2026-12-02T10:00:00", UIChallengeCellStarType::Golden},
      {"2026-12-02T10:00:01", UIChallengeCellStarType::Gem},    {"2026-12-03T09:59:59", UIChallengeCellStarType::Gem},
      {"2026-12-03T10:00:00", UIChallengeCellStarType::Golden}, {"2027-01-02T12:00:00", UIChallengeCellStarType::Golden}};
  for (const auto& [now, star] : cases) EXPECT_EQ(FinishDay2At(now), star) << now;
}

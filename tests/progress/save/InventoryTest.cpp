/*
 * Tests the player's inventory: how its setters limit, save and announce values, how level records
 * come and go, and which star a daily level earns. Changes are made on the Director's inventory,
 * and most results are checked on a second inventory read back from the save file, which shows
 * what was really written. Events and callbacks are gathered as text in a Recorder, so one
 * comparison covers their content, number and order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/events/EventBusExtension.h"
#include "progress/HintsCountChangedEvent.h"
#include "progress/IsoDateTime.h"
#include "progress/StyleChangeEvent.h"
#include "puzzle/content/ContentSettings.h"
#include "SaveTestSupport.h"

using namespace plenora;
using plenora::testing::DataFolderTest;

namespace {

struct Recorder {
  std::vector<std::string> seen;
  void OnStyle(const StyleChangeEvent& e) { seen.push_back("style:" + e.Style); }
  // The delta is the current count minus the previous one, so going from 3 to 1 reads
  // "hints:3>1/-2".
  void OnHints(const HintsCountChangedEvent& e) {
    seen.push_back("hints:" + std::to_string(e.PrevHintsCount) + ">" + std::to_string(e.CurrentHintsCount) + "/" +
                   std::to_string(e.DeltaCount()));
  }
  void OnMoney(const int& money) { seen.push_back("money:" + std::to_string(money)); }
};

class InventoryTest : public DataFolderTest {
 protected:
  // The base set-up comes first, and the Director is configured before its inventory and event bus
  // are taken from it.
  void SetUp() override {
    DataFolderTest::SetUp();
    Director::Configure(GlobalSettings{});
    inv = Director::Inventory();
    EventBusExtension::SubscribeAssignable(*Director::EventBus(), &recorder, &Recorder::OnStyle);
    EventBusExtension::SubscribeAssignable(*Director::EventBus(), &recorder, &Recorder::OnHints);
  }
  Inventory* inv = nullptr;
  Recorder recorder;
};

TEST_F(InventoryTest, KeysClampOnlyFromAbove) {
  // The limit is 3, so 5 is stored as 3, while -1 is kept as it is, both in memory and in the
  // save.
  for (auto [set, stored] : std::vector<std::pair<int, int>>{{5, 3}, {3, 3}, {2, 2}, {-1, -1}}) {
    inv->Keys(set);
    EXPECT_EQ(inv->Keys(), stored) << set;
    EXPECT_EQ(Inventory::Deserialize(Inventory::DataPath())->Keys(), stored) << "saved " << set;
  }
}

TEST_F(InventoryTest, StyleAnnouncesAndSavesOnlyRealChanges) {
  // With the file removed, its absence after the call proves that setting the current style again
  // does not save.
  std::filesystem::remove(Inventory::DataPath());
  inv->Style("default");
  EXPECT_TRUE(recorder.seen.empty());
  EXPECT_FALSE(std::filesystem::exists(Inventory::DataPath()));  // nothing was saved

  inv->Style("dark");
  EXPECT_EQ(recorder.seen, std::vector<std::string>{"style:dark"});
  EXPECT_EQ(Inventory::Deserialize(Inventory::DataPath())->Style(), "dark");
}

TEST_F(InventoryTest, HintsAreSavedBeforeTheyAreAnnounced) {
  // Reads the save from inside the handler and so sees what was on disk at the moment of the
  // announcement. The initial -1 would remain if the handler never ran.
  struct Checker {
    int savedWhenAnnounced = -1;
    void OnHints(const HintsCountChangedEvent&) {
      savedWhenAnnounced = Inventory::Deserialize(Inventory::DataPath())->HintsCount();
    }
  } checker;
  EventBusExtension::SubscribeAssignable(*Director::EventBus(), &checker, &Checker::OnHints);
  inv->HintsCount(1);
  EXPECT_EQ(recorder.seen, std::vector<std::string>{"hints:3>1/-2"});
  EXPECT_EQ(checker.savedWhenAnnounced, 1);
}

TEST_F(InventoryTest, MoneyCallsItsListenersWithoutClampingUntilTheyLeave) {
  inv->OnMoneyChanged.Add(Callback<int>(&recorder, &Recorder::OnMoney));
  inv->Money(-20);
  // Removal is given a newly built callback, so callbacks must match by target and method. The
  // later change to 7 is then saved but no longer recorded.
  inv->OnMoneyChanged.Remove(Callback<int>(&recorder, &Recorder::OnMoney));
  inv->Money(7);
  EXPECT_EQ(recorder.seen, std::vector<std::string>{"money:-20"});
  EXPECT_EQ(Inventory::Deserialize(Inventory::DataPath())->Money(), 7);
}

TEST_F(InventoryTest, CompletingClearsProgressAndRepeatsOnlyCount) {
  inv->IncreaseLevelCompletedSegments("cat", true);
  ASSERT_TRUE(inv->IsLevelInProgress("cat"));
  inv->CompleteLevel("cat", true);
  EXPECT_FALSE(inv->IsLevelInProgress("cat"));
  PuzzleSaveData record;
  EXPECT_FALSE(inv->TryGetPuzzleSave("cat", record));
  // The second completion raises the total to 2, while the number of different completed levels
  // stays at 1.
  inv->CompleteLevel("cat", true);

  auto saved = Inventory::Deserialize(Inventory::DataPath());
  EXPECT_EQ(saved->CompletedLevelsCount(), 1);
  EXPECT_EQ(saved->TotalLevelsCompleteCount(), 2);
}

TEST_F(InventoryTest, AForeignSaveListingALevelTwiceCountsItOnce) {
  // Repeats are dropped on reading and the first appearances keep their order, which leaves "cat"
  // and "dog". The level number is one above the completed count, so it is 3 and not 5.
  auto read = Inventory::DeserializeWithData(R"({"completedLevels":["cat","dog","cat","cat"]})");
  EXPECT_EQ(read->CompletedLevelsCount(), 2);
  EXPECT_EQ(read->CompletedLevels().size(), 2u);
  EXPECT_NE(read->ToJson().find(R"("completedLevels":["cat","dog"])"), std::string::npos) << read->ToJson();
  EXPECT_EQ(read->LevelNumber(), 3);
}

TEST_F(InventoryTest, LevelRecordsAreCreatedOnDemandAndEmptyOnesAreNotInProgress) {
  EXPECT_TRUE(inv->GetPuzzleSave("new").IsEmpty());
  PuzzleSaveData record;
  EXPECT_FALSE(inv->TryGetPuzzleSave("new", record));  // reading stores nothing

  // This call does create a record, but one with nothing in it does not count as progress.
  inv->GetOrCreateLevelSaveData("zero");
  EXPECT_FALSE(inv->IsLevelInProgress("zero"));
  // Passed false, this change is not saved by itself; the next call passes true and its save
  // carries both. The record read back therefore holds 2 undos and 1 wrong-line error.
  inv->UpdateLevelTotalUndos("x", 2, false);
  inv->IncreaseLevelTotalWrongLinesErrors("x", true);
  EXPECT_EQ(Inventory::Deserialize(Inventory::DataPath())->GetPuzzleSave("x"),
            (PuzzleSaveData{0, 2, 0, 0, 1, 0, 0, 0, 0}));
  inv->ResetLevelProgress("x", true);
  EXPECT_FALSE(Inventory::Deserialize(Inventory::DataPath())->IsLevelInProgress("x"));
}

// A daily level's star depends on whether it was finished during its own day.
class DailyStarTest : public DataFolderTest {
 protected:
  // The argument says how many days from today the level's own day starts: 0 is today, 1 tomorrow,
  // and -1 yesterday, a day that has already ended.
  UIChallengeCellStarType StarFor(int dayStartFromTodayInDays) {
    // Cut to midnight, so for 0 the level's day runs from today's midnight to the next.
    const auto today = std::chrono::floor<std::chrono::days>(IsoDateTime::LocalNow());
    DailyChallenge challenge;
    challenge.levelIds = {"d0", "d1", "d2"};
    // "d1" is day index 1, so its day begins one day after the month does.
    challenge.beginDate = TicksOf(DateTime(today) + std::chrono::days(dayStartFromTodayInDays - 1));
    GlobalSettings settings;
    settings.contentSettings = std::make_shared<ContentSettings>();
    settings.contentSettings->dailyChallenges = {challenge};
    Director::Configure(settings);
    Director::Inventory()->IsLastStartedLevelFromChallenge(true);
    Director::Inventory()->CompleteLevel("d1", true);
    // Completion clears the challenge flag, so it has to be set again before each further daily
    // completion.
    EXPECT_FALSE(Director::Inventory()->IsLastStartedLevelFromChallenge());
    return Inventory::Deserialize(Inventory::DataPath())->GetDailyStarType("d1");
  }
};

TEST_F(DailyStarTest, OnItsOwnDayEarnsTheGem) { EXPECT_EQ(StarFor(0), UIChallengeCellStarType::Gem); }
TEST_F(DailyStarTest, BeforeItsDayEarnsGolden) { EXPECT_EQ(StarFor(1), UIChallengeCellStarType::Golden); }
TEST_F(DailyStarTest, AfterItsDayEarnsGolden) { EXPECT_EQ(StarFor(-1), UIChallengeCellStarType::Golden); }

TEST_F(DailyStarTest, ARepeatedCompletionRecordsNoNewStarAndCountsTheMonthOnce) {
  StarFor(0);
  // The Director configured by StarFor is still in place, so this second completion meets the star
  // already recorded.
  auto* inv = Director::Inventory();
  inv->IsLastStartedLevelFromChallenge(true);
  inv->CompleteLevel("d1", true);
  const auto counts = Inventory::Deserialize(Inventory::DataPath())->DailyStarsNum();
  // One entry means one month, and its count stays at 1 although the level was finished twice.
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_EQ(counts.begin()->second, 1);
}

}  // namespace

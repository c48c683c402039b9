/*
 * Runs the daily challenge calendar through its real UI at fixed dates and checks day states,
 * prices, stars, cups and the tutorial day. CalendarTab installs a fake clock, builds a MapHarness
 * whose inventory already has the calendar unlocked, and Open() taps its tab; Screen() and Cells()
 * then read the scene that results. Tests that alter the months or the inventory do it before
 * Open(), or before leaving the tab and returning, so that the cells are built from the new state.
 * Clock, inventory and settings are reached through global accessors, which the CalendarTab in
 * scope sets up.
 */
#include <gtest/gtest.h>

#include <map>

#include "board/icons/UIPuzzleIconRenderer.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/platform/clock/FakeClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "frame/ui/buttons/ToggleButton.h"
#include "engine/ui/Text.h"
#include "frame/ui/UIManager.h"
#include "game/playgrounds/GameplayPlayground.h"
#include "meta/challenge/AddGemsPopUp.h"
#include "meta/challenge/UIChallengeCell.h"
#include "meta/challenge/UIChallengeCellTimer.h"
#include "meta/challenge/UIChallengeCups.h"
#include "meta/challenge/UIChallengeScreen.h"
#include "meta/challenge/UIChallengeScroll.h"
#include "meta/collection/MapHarness.h"
#include "puzzle/content/ContentSettings.h"

using namespace plenora;
using plenora::testing::MapHarness;

namespace {

const std::vector<plenora::testing::BlockSpec> kBlock = {{"1", 0, {"crystal", "heart"}}};

// The shipped December (from the 1st at midnight), seen on the calendar tab at
// `now` by a player whose calendar is open and was first shown in November.
class CalendarTab {
 public:
  // The comma expression in the map initializer installs the fake clock before MapHarness is
  // constructed, so the harness starts at `now`. It relies on `clock` being initialized first,
  // which the order of the members guarantees.
  explicit CalendarTab(const char* now, int money = 0, nlohmann::json remote = nlohmann::json::object())
      : clock(std::make_shared<engine::FakeClock>(*engine::ParseLocalDateTime(now))),
        map((engine::Platform::UseClock(clock), kBlock),
            [money](Inventory& inventory) {
              inventory.IsChallengeUnlocked(true);
              // Opened in November, so no December day is the first open day. With the date
              // cleared, the day of opening becomes the tutorial day and plays another level.
              inventory.FirstTimeOpenChallengeDate(engine::ParseLocalDateTime("2026-11-20T10:00:00"));
              inventory.Money(money);
            },
            remote) {}

  // Has to run before Screen(), which dereferences `overlay`; that pointer is null until it is
  // found here.
  void Open() {
    overlay = map.SceneRoot()->GetComponentInChildren<UIBottomOverlayScreen>();
    map.Tap(*overlay->challengeToggle->GetNode());
    map.Step(5);
  }
  // Day 1 is the lowest cell: bring the end of the list into view.
  void ScrollToTheEnd() {
    engine::ScrollList& list = *Screen().scroll->scroll;
    list.SetScrollPosition(list.MaxScrollPosition());
    map.Step(3);
  }
  // A snapshot keyed by day index alone, so fetch it again after the list changes. With two months
  // listed, equal indices overwrite each other. Indexing the result with an absent day gives a
  // null cell.
  std::map<int, UIChallengeCell*> Cells() const {
    std::map<int, UIChallengeCell*> cells;
    // Cells waiting to be destroyed are still in the scene; skipping them keeps an outgoing cell
    // from replacing the live one of the same day.
    for (UIChallengeCell* cell : map.SceneRoot()->GetComponentsInChildren<UIChallengeCell>())
      if (!cell->GetNode()->IsDestroyPending()) cells[cell->Index()] = cell;
    return cells;
  }
  UIChallengeScreen& Screen() const { return *overlay->challenge; }
  template <class T>
  static T* OpenScreen() {
    for (UIScreen* screen : Director::UI()->Screens().Stack())
      if (auto* s = dynamic_cast<T*>(screen)) return s;
    return nullptr;
  }
  // Empty while the current playground is not gameplay, so tests step until it is non-empty to
  // wait for a level.
  static std::string EnteredLevel() {
    auto* gameplay = Director::Playgrounds()->GetCurrentPlayground<GameplayPlayground>();
    return gameplay ? gameplay->LevelPreset().ID() : std::string();
  }

  // Keep this above `map`: members are initialized in declaration order, and the harness needs the
  // clock in place. Tests also hold it to move time forward.
  std::shared_ptr<engine::FakeClock> clock;
  MapHarness map;
  UIBottomOverlayScreen* overlay = nullptr;
};

}  // namespace

TEST(ChallengeScreen, TodayIsPlayableTomorrowCountsDownAndThenTheNextDayIsListedOnTop) {
  CalendarTab tab("2026-12-03T23:59:58", 0, {{"days_count_to_make_challenge_level_paid", 3}});
  tab.Open();
  auto cells = tab.Cells();
  // Days 1 to 3 plus tomorrow, the 4th, which is listed but locked.
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[4]->cellState, UIChallengeCellState::LockedTillTommorow);
  // 23:59:58 is two seconds short of midnight.
  EXPECT_EQ(cells[4]->timer->timerLabel->GetText(), "00:00:02");
  EXPECT_EQ(cells[3]->cellState, UIChallengeCellState::Default);
  EXPECT_EQ(cells[3]->LevelId(), "daily-tree");
  EXPECT_FALSE(cells[3]->IsTutorialDay());
  EXPECT_EQ(tab.Screen().cups->StarsCount(), 0);
  const int days = Director::GlobalSettings()->Content()->dailyChallenges.front().LevelsCount();
  EXPECT_EQ(tab.Screen().cups->starsLabel->GetText(), "\xE2\x98\x85 0/" + std::to_string(days));

  // 23:59:58 plus three seconds is 00:00:01 on the 4th, so day 4 opens and day 5 becomes the
  // locked one.
  tab.clock->Advance(std::chrono::seconds(3));  // the game clock passes midnight with the frames
  tab.map.Step(150);
  cells = tab.Cells();
  ASSERT_EQ(cells.size(), 5u);
  EXPECT_EQ(cells[4]->cellState, UIChallengeCellState::Default);
  EXPECT_EQ(cells[5]->cellState, UIChallengeCellState::LockedTillTommorow);
  EXPECT_EQ(cells[5]->GetNode()->Parent()->Children().front().get(), cells[5]->GetNode()) << "newest first";
}

TEST(ChallengeScreen, AnOldDayCostsGemsAndTooFewGemsOfferAVideoForThem) {
  const nlohmann::json remote = {{"days_count_to_make_challenge_level_paid", 3}, {"unlock_challenge_level_price", 30}};
  {
    CalendarTab tab("2026-12-05T12:00:00", 29, remote);
    tab.Open();
    tab.ScrollToTheEnd();
    auto cells = tab.Cells();
    // With a count of 3 on the 5th, day 3 is still free and day 2 is the newest day that costs
    // gems.
    EXPECT_EQ(cells[2]->cellState, UIChallengeCellState::LockedByCurrency);
    EXPECT_EQ(cells[3]->cellState, UIChallengeCellState::Default);
    UIChallengeCell& first = *cells[1];
    ASSERT_EQ(first.cellState, UIChallengeCellState::LockedByCurrency);
    EXPECT_EQ(first.unlockByCureencyButtonLabel->GetText(), "30");
    tab.map.Tap(*first.unlockByCureencyButton->GetNode());
    tab.map.Step(30);
    auto* offer = CalendarTab::OpenScreen<AddGemsPopUp>();
    ASSERT_NE(offer, nullptr);
    // The gap is the price less the balance: 30 - 29 = 1.
    EXPECT_EQ(offer->headerLabel->GetText(), "还差 1 颗宝石");
    EXPECT_EQ(offer->countGemsLabel->GetText(), "+30") << "the offer shows what the video pays";
    ASSERT_TRUE(offer->rvButton->GetNode()->ActiveSelf());
    tab.map.Tap(*offer->rvButton->GetNode());
    tab.map.Step(30);
    // 29 + 30 = 59: the video's gems are added and nothing is spent, since the day is not bought
    // automatically.
    EXPECT_EQ(Director::Inventory()->Money(), 59);
    EXPECT_EQ(CalendarTab::OpenScreen<AddGemsPopUp>(), nullptr);
    EXPECT_EQ(first.cellState, UIChallengeCellState::LockedByCurrency) << "the player presses again";
    EXPECT_TRUE(CalendarTab::EnteredLevel().empty());
  }
  // A balance exactly equal to the price is enough. The first tab sits in its own scope, so its
  // harness is gone before this one is built.
  CalendarTab tab("2026-12-05T12:00:00", 30, remote);
  tab.Open();
  tab.ScrollToTheEnd();
  UIChallengeCell& first = *tab.Cells()[1];
  tab.map.Tap(*first.unlockByCureencyButton->GetNode());
  // The price is already taken here, before the wait for the level to come up.
  EXPECT_EQ(Director::Inventory()->Money(), 0);
  ASSERT_TRUE(tab.map.StepUntil([] { return !CalendarTab::EnteredLevel().empty(); }));
  EXPECT_EQ(CalendarTab::EnteredLevel(), "daily-mitten");
  EXPECT_TRUE(Director::Inventory()->IsChallengeLevelUnlocked("daily-mitten"));
  EXPECT_TRUE(Director::Inventory()->IsLastStartedLevelFromChallenge());
  EXPECT_EQ(Director::Inventory()->LastStartedChallengeLevelChallengeId(), 1);
  EXPECT_EQ(UIChallengeCell::currentChallengeid(), "12_1");
}

TEST(ChallengeScreen, TheNewestMonthIsOnTopAndTheCupsFollowTheMonthInView) {
  CalendarTab tab("2027-01-03T12:00:00");
  auto& months = Director::GlobalSettings()->Content()->dailyChallenges;
  months.resize(1);  // December as shipped, then a January made from it
  DailyChallenge january = months.front();
  january.id = 2;
  january.monthId = 1;
  // December has 31 days, so moving both ends by 31 days keeps the length and starts the copy on 1
  // January, with the 3rd inside it.
  january.beginDate += 31 * 864'000'000'000LL;
  january.endDate += 31 * 864'000'000'000LL;
  months.push_back(january);
  // Starting a day from the calendar sets this flag; completing the level directly has to set it
  // first.
  Director::Inventory()->IsLastStartedLevelFromChallenge(true);
  Director::Inventory()->CompleteLevel("daily-gift", true);  // a December day, finished late
  // A day finished after its date earns gold, while one finished on the day itself earns a gem, as
  // the tutorial test shows.
  EXPECT_EQ(Director::Inventory()->GetDailyStarType("daily-gift"), UIChallengeCellStarType::Golden);
  tab.Open();
  UIChallengeScreen& screen = tab.Screen();
  ASSERT_EQ(screen.availableChallenges.size(), 2u);
  EXPECT_EQ(screen.cups->Challenge()->Id(), 2);
  auto* cups = screen.cups;
  // The newest month comes first, so item 1 is December.
  screen.scroll->scroll->ScrollToItem(1);
  tab.map.Step(3);
  EXPECT_EQ(cups->Challenge()->Id(), 1);
  EXPECT_EQ(cups->StarsCount(), 1);
  EXPECT_EQ(cups->animator->CurrentTrigger(), "CupsBounce");
  UIChallengeCell* gift = nullptr;
  // Both months have a day 2 with the same level, so Cells() cannot tell them apart; the month id
  // is matched as well.
  for (UIChallengeCell* cell : tab.map.SceneRoot()->GetComponentsInChildren<UIChallengeCell>())
    if (cell->Challenge()->Id() == 1 && cell->Index() == 2) gift = cell;
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->cellState, UIChallengeCellState::Finished);
  EXPECT_EQ(gift->starImage->GetColor(), gift->starGold);
}

TEST(ChallengeScreen, TheMonthsCupPicturesReplaceTheDrawnCupsOnceLoadedAndABrokenOneKeepsIt) {
  CalendarTab tab("2026-12-03T12:00:00");
  DailyChallenge& december = Director::GlobalSettings()->Content()->dailyChallenges.front();
  december.cups = {"ui/daily/daily-cup-2026-12-1.png", "ui/daily/no-such-cup.png", ""};
  tab.Open();
  auto& cups = tab.Screen().cups->cups;
  // The picture loads over several frames, and the drawn cup stands in until it is ready.
  ASSERT_TRUE(tab.map.StepUntil([&] { return cups[0]->image->GetNode()->ActiveSelf(); }));
  tab.map.Step(10);
  EXPECT_NE(cups[0]->image->GetTexture(), nullptr);
  EXPECT_FALSE(cups[0]->drawnCup->GetNode()->ActiveSelf());
  EXPECT_EQ(cups[0]->image->GetColor(), cups[0]->lockedPictureColor) << "not won yet";
  for (int i : {1, 2}) {
    EXPECT_FALSE(cups[i]->image->GetNode()->ActiveSelf()) << i;
    EXPECT_TRUE(cups[i]->drawnCup->GetNode()->ActiveSelf()) << i;
  }
}

TEST(ChallengeScreen, TheFirstOpenDayPlaysTheTutorialLevelWithTheHandAndItsStarCountsForTheDay) {
  CalendarTab tab("2026-12-03T12:00:00");
  // Clears the November date set by the constructor, so that Open() records this visit as the
  // first.
  Director::Inventory()->FirstTimeOpenChallengeDate(std::nullopt);
  tab.Open();
  EXPECT_EQ(engine::FormatLocalDateTime(*Director::Inventory()->FirstTimeOpenChallengeDate()), "2026-12-03T12:00:00");
  UIChallengeCell* today = tab.Cells()[3];
  ASSERT_TRUE(today->IsTutorialDay());
  // Day 3 normally plays "daily-tree"; the first open day swaps in the tutorial level.
  EXPECT_EQ(today->LevelId(), "daily-snowman");
  ASSERT_NE(today->hand, nullptr);
  EXPECT_TRUE(today->hand->GetNode()->ActiveSelf());
  EXPECT_FALSE(tab.Cells()[2]->IsTutorialDay());
  EXPECT_EQ(tab.Cells()[2]->hand, nullptr);

  Director::Inventory()->IsLastStartedLevelFromChallenge(true);
  Director::Inventory()->CompleteLevel("daily-snowman", true);
  EXPECT_EQ(Director::Inventory()->GetDailyStarType("daily-snowman"), UIChallengeCellStarType::Gem);
  // Leaving the tab and coming back refreshes the cells, so `today` is looked up again instead of
  // reusing the old pointer.
  tab.map.Tap(*tab.overlay->collectionToggle->GetNode());
  tab.map.Tap(*tab.overlay->challengeToggle->GetNode());
  tab.map.Step(5);
  today = tab.Cells()[3];
  EXPECT_EQ(today->cellState, UIChallengeCellState::Finished);
  EXPECT_EQ(today->hand, nullptr) << "no hand once the tutorial level is done";
  EXPECT_EQ(today->starImage->GetColor(), today->starGem);
  // The star was earned under the tutorial level's id, yet it counts for the month.
  EXPECT_EQ(tab.Screen().cups->StarsCount(), 1);
}

TEST(ChallengeScreen, BeforeAnyMonthTheTabIsEmptyAndADayWithoutAPictureKeepsItsPlaceholder) {
  {
    CalendarTab tab("2026-11-15T12:00:00");
    tab.Open();
    EXPECT_TRUE(tab.Screen().availableChallenges.empty());
    EXPECT_FALSE(tab.Screen().cups->GetNode()->ActiveSelf());
    EXPECT_TRUE(tab.Screen().emptyNote->ActiveSelf());
    EXPECT_TRUE(tab.Cells().empty());
  }
  // Capturing starts before the tab opens, because the missing level is logged while the cells are
  // being filled.
  engine::LogCapture log;
  CalendarTab tab("2026-12-02T12:00:00", 0, {{"days_count_to_make_challenge_level_paid", 3}});
  // levelIds counts from 0, so entry 1 is day 2, the current day.
  Director::GlobalSettings()->Content()->dailyChallenges.front().levelIds[1] = "ghost";
  tab.Open();
  EXPECT_TRUE(log.Contains("ghostis null =========="));
  UIChallengeCell* ghost = tab.Cells()[2];
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->cellState, UIChallengeCellState::Default);
  EXPECT_TRUE(ghost->uncomplitedPicture->IsEmpty());
  EXPECT_FALSE(tab.Screen().emptyNote->ActiveSelf());
}

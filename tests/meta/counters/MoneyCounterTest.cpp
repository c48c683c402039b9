/*
 * Checks the gem counter: its rounding and format, its link to the inventory total, and the flight
 * of gems that raises the shown amount. Flights are coroutines that move on only as the test runs
 * frames, so readings can be taken frame by frame. The last test covers a separate component,
 * which reports new highest totals to the channel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/task/FireAndForget.h"
#include "engine/ui/Text.h"
#include "meta/counters/CurrencyNotification.h"
#include "meta/counters/MoneyDefaultCounter.h"
#include "meta/ranks/RewardsWorld.h"
#include "scenes/rewards/RewardsParts.h"

namespace plenora {
namespace {

class MoneyCounter : public testing::RewardsWorld {
 protected:
  MoneyDefaultCounter* Counter(bool subscribe) { return rewards_parts::BuildMoneyCounter(*root, subscribe); }
  // Counts the gem copies under the counter. Destruction is deferred, so copies already marked for
  // it are left out; `visibleOnly` also leaves out those still waiting for their start.
  int FlyingGems(MoneyDefaultCounter* counter, bool visibleOnly) const {
    int count = 0;
    for (const auto& child : counter->GetNode()->Children())
      if (child->Name() == "FlyingGem" && !child->IsDestroyPending() && (!visibleOnly || child->ActiveSelf())) ++count;
    return count;
  }
};

TEST_F(MoneyCounter, ShowsTheRoundedAmountHalvesToEvenThroughItsFormat) {
  MoneyDefaultCounter* counter = Counter(false);
  struct Case {
    float amount;
    const char* plain;
  };
  // 2.5 and 3.5 lie halfway and go to the even neighbour, 2 and 4; plain rounding up would show 3
  // for the first.
  for (const Case& c : {Case{2.5f, "2"}, Case{3.5f, "4"}, Case{12.4f, "12"}, Case{12.6f, "13"}, Case{0.0f, "0"}}) {
    counter->useFormat = false;
    counter->CurrentAmount(c.amount);
    EXPECT_EQ(counter->text->GetText(), c.plain) << c.amount;
    counter->useFormat = true;
    counter->format = "{0} gems";
    // Setting the format does not go through CurrentAmount, so the text is refreshed by hand.
    counter->UpdateView();
    EXPECT_EQ(counter->text->GetText(), std::string(c.plain) + " gems");
  }
}

TEST_F(MoneyCounter, FollowsTheGemTotalOnlyWhenSubscribed) {
  Inv().Money(40);
  MoneyDefaultCounter* following = Counter(true);
  MoneyDefaultCounter* still = Counter(false);
  EXPECT_EQ(following->text->GetText(), "40");
  EXPECT_EQ(still->text->GetText(), "40") << "both start from the total";
  Inv().Money(55);
  EXPECT_EQ(following->text->GetText(), "55");
  EXPECT_EQ(still->text->GetText(), "40");
  // The change to 70 is missed while disabled, and the next change after enabling shows that the
  // counter follows again.
  following->GetNode()->SetActive(false);
  Inv().Money(70);
  EXPECT_EQ(following->text->GetText(), "55") << "not while disabled";
  following->GetNode()->SetActive(true);
  Inv().Money(71);
  EXPECT_EQ(following->text->GetText(), "71");
}

TEST_F(MoneyCounter, TenGemsWorth25CountUpInHalvesToEvenSteps) {
  MoneyDefaultCounter* counter = Counter(false);
  counter->CurrentAmount(0);
  bool done = false;
  // The lambda captures nothing and takes its data as parameters, because the closure is gone
  // after this statement while the coroutine runs on. `done` is held by reference and must outlive
  // the flight.
  engine::FireAndForget(
      [](MoneyDefaultCounter* c, bool& d) -> engine::Task<void> {
        co_await c->AnimateExplosion({540, 900}, 0.35f, 1.25f, 0.35f, 25, 10);
        d = true;
      }(counter, done),
      "flight");
  EXPECT_EQ(FlyingGems(counter, false), 10);
  EXPECT_EQ(FlyingGems(counter, true), 0) << "each shows at its start";
  std::vector<std::string> readings;
  for (int i = 0; i < 200 && !done; ++i) {
    Frames(1);
    if (readings.empty() || readings.back() != counter->text->GetText()) readings.push_back(counter->text->GetText());
  }
  EXPECT_TRUE(done);
  // Each gem brings 25 / 10 = 2.5, so the sums 2.5, 5, 7.5, 10, 12.5 read as 2, 5, 8, 10, 12.
  // Rounding applies to the running sum, not to each share, so the end is exactly 25.
  EXPECT_EQ(readings, (std::vector<std::string>{"0", "2", "5", "8", "10", "12", "15", "18", "20", "22", "25"}));
  Frames(1);
  EXPECT_EQ(FlyingGems(counter, false), 0) << "every copy goes when it lands";
}

TEST_F(MoneyCounter, EachGemStartsOnItsShareOfTheScatterTimeAndLands1point1SecondsLater) {
  MoneyDefaultCounter* counter = Counter(false);
  counter->CurrentAmount(0);
  // Eight gems carry 8, one each, so the shown amount doubles as the number of landings.
  engine::FireAndForget(counter->AnimateExplosion({300, 300}, 0.35f, 1.25f, 0.35f, 8, 8), "flight");
  std::vector<float> shown, landed;
  float t = 0;
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    t += kDt;
    // Landed gems no longer count as flying, so they are added back to get how many have appeared
    // so far.
    const int visible = FlyingGems(counter, true) + static_cast<int>(landed.size());
    while (static_cast<int>(shown.size()) < visible) shown.push_back(t);
    while (static_cast<int>(landed.size()) < counter->ShownAmount()) landed.push_back(t);
  }
  ASSERT_EQ(shown.size(), 8u);
  ASSERT_EQ(landed.size(), 8u);
  // Measured from the first gem, each within a frame.
  for (std::size_t i = 0; i < 8; ++i) {
    // The scatter time of 0.35 s spans seven gaps of 0.05 s. The last gem therefore appears at
    // 0.35 s and lands at 1.45 s.
    EXPECT_NEAR(shown[i] - shown[0], 0.05f * static_cast<float>(i), kDt + 1e-4f) << "gem " << i;
    EXPECT_NEAR(landed[i] - shown[0], 1.1f + 0.05f * static_cast<float>(i), kDt + 1e-4f) << "gem " << i;
  }
}

// A payment of 20,000 once flew 20,000 objects; the flight now carries any amount in at most 50
// gems, and the last gem brings what float shares of an odd amount would leave out.
TEST_F(MoneyCounter, BigAndOddPaymentsFlyAtMostFiftyGemsAndLandExactly) {
  // 20,000 in 50 gems is 400 each, while 7 in 3 gives endless fractions. Near 16,000,000 a float
  // holds whole numbers only, so shares of 1001 / 50 = 20.02 would lose their fraction at each
  // landing.
  const struct {
    int start, amount, gems, flying;
  } cases[] = {{0, 20000, 20000, 50}, {3, 7, 3, 3}, {16000000, 1001, 50, 50}, {0, 100, 30, 30}};
  for (const auto& c : cases) {
    MoneyDefaultCounter* counter = Counter(false);
    counter->CurrentAmount(static_cast<float>(c.start));
    auto flight = counter->AnimateExplosion({540, 900}, 0.35f, 1.25f, 0.35f, c.amount, c.gems);
    EXPECT_EQ(FlyingGems(counter, false), c.flying) << c.amount;
    ASSERT_TRUE(StepUntil([&] { return flight.IsCompleted(); }, 5.0f)) << c.amount;
    EXPECT_EQ(counter->ShownAmount(), c.start + c.amount) << c.amount << " in " << c.gems;
    // Removed, with a frame for the deferred destruction, before the next case builds its own
    // counter.
    engine::Destroy(counter->GetNode());
    Frames(1);
  }
}

TEST_F(MoneyCounter, AFlightOfNoGemsCreatesNothingAndIsDoneAtOnce) {
  MoneyDefaultCounter* counter = Counter(false);
  auto flight = counter->AnimateExplosion({0, 0}, 0.35f, 1.25f, 0.35f, 10, 0);
  // Complete without a single frame having run, so a caller awaiting it is not held up.
  EXPECT_TRUE(flight.IsCompleted());
  EXPECT_EQ(FlyingGems(counter, false), 0);
}

TEST_F(MoneyCounter, DestroyingTheCounterMidFlightEndsTheFlight) {
  MoneyDefaultCounter* counter = Counter(false);
  auto flight = counter->AnimateExplosion({0, 0}, 0.35f, 1.25f, 0.35f, 10, 5);
  // The first landing comes about 1.1 s after a gem appears, so at 0.3 s the flight is still under
  // way. Its task must complete once the counter is gone, or whoever awaits it would wait forever.
  Seconds(0.3f);
  engine::Destroy(counter->GetNode());
  Frames(2);
  EXPECT_TRUE(flight.IsCompleted());
}

TEST_F(MoneyCounter, WatcherReportsOnlyNewHighestTotals) {
  Inv().Money(100);
  engine::Node* holder = root->CreateChild("Watcher");
  holder->AddComponent<CurrencyNotification>();
  Frames(1);
  // The total of 100 at the start is the mark to beat: 80 and 90 stay below it, 120 is reported,
  // 110 is lower and the second 120 only equals it.
  for (int total : {80, 90, 120, 110, 120}) Inv().Money(total);
  EXPECT_EQ(ChannelEvents("self_player_germ"), (std::vector<std::string>{R"({"germ":"120"})"}));
  engine::Destroy(holder);
  Frames(1);
  Inv().Money(500);
  EXPECT_EQ(ChannelEvents("self_player_germ").size(), 1u) << "not after it is gone";
}

}  // namespace
}  // namespace plenora

/*
 * Checks the multiplier gauge: an arrow that swings with time, a row of cells that each hold a
 * factor, and a flash that plays once per call. The factor comes from the cell nearest the arrow's
 * tip, so the tests place the arrow or the cells directly and ask which one is active. Stopping
 * the swing leaves the arrow where it was, and the factor can then be read from that position.
 */
#include <gtest/gtest.h>

#include "engine/core/Build.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "meta/multiplier/CirclesAnimationController.h"
#include "meta/multiplier/MoneyMultiplierCellComponent.h"
#include "meta/multiplier/MoneyMultiplierComponent.h"
#include "meta/multiplier/MoneyRewardInCompletePuzzle.h"
#include "meta/ranks/RewardsWorld.h"
#include "scenes/rewards/RewardsParts.h"

namespace plenora {
namespace {

class Arrow : public testing::RewardsWorld {
 protected:
  Arrow() {
    // The panel gets no counter because only its gauge is used, and it is activated by hand since
    // no reward is shown here.
    MoneyRewardInCompletePuzzle* panel = rewards_parts::BuildMultiplierPanel(*root, nullptr);
    panel->GetNode()->SetActive(true);
    gauge = panel->multiplier;
  }
  float Angle() const { return gauge->arrowRect->Transform().Rotation(); }
  MoneyMultiplierComponent* gauge = nullptr;
};

TEST_F(Arrow, SwingsRightBackLeftBackEveryTwoSeconds) {
  gauge->PlayArrowAnimation();
  const float max = gauge->maxAngle;
  struct Mark {
    float at;
    float angle;
  };
  // Within a frame of swing (2.6 degrees at 50 frames a second).
  float t = 0;
  // The marks are times from the start, so each step advances by the difference to the one before.
  // A full cycle takes 2 s, and the last mark shows the next cycle reaching the same side again.
  for (const Mark& m : {Mark{0.25f, max / 2}, Mark{0.5f, max}, Mark{1.0f, 0}, Mark{1.5f, -max}, Mark{2.0f, 0}, Mark{2.5f, max}}) {
    Seconds(m.at - t);
    t = m.at;
    EXPECT_NEAR(Angle(), m.angle, 3.0f) << "at " << m.at << " s";
  }
  gauge->BreakArrowAnimation();
  const float stopped = Angle();
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(Angle(), stopped);
  EXPECT_FALSE(gauge->IsSwinging());
}

TEST_F(Arrow, TheCellNearestTheTipIsTheOneUnderTheArrow) {
  gauge->SetUp({2, 3, 4, 3.5f, 2.5f});
  struct Case {
    float angle;
    int cell;
  };
  // Positive angles lean towards cell 0 and negative ones towards cell 4. 40 and 28 degrees both
  // belong to cell 1, and the cell's own range test must agree with the nearest-cell search.
  for (const Case& c : {Case{60, 0}, Case{40, 1}, Case{28, 1}, Case{2, 2}, Case{-31, 3}, Case{-64, 4}}) {
    gauge->arrowRect->Transform().SetRotation(c.angle);
    EXPECT_EQ(gauge->GetActiveCell(), c.cell) << c.angle << " degrees";
    EXPECT_TRUE(gauge->multipliers[static_cast<std::size_t>(c.cell)]->IsInsideRange(c.angle)) << c.angle;
  }
  gauge->arrowRect->Transform().SetRotation(-30);
  EXPECT_FLOAT_EQ(gauge->GetMultiplyValue(), 3.5f);
  // A fraction is printed only when there is one: x3.5, but x2.
  EXPECT_EQ(gauge->multipliers[3]->label->GetText(), "x3.5");
  EXPECT_EQ(gauge->multipliers[0]->label->GetText(), "x2");
}

TEST_F(Arrow, OnEqualDistancesTheLowestIndexWins) {
  engine::Node* row = root->CreateChild("Row");
  auto* component = row->AddComponent<MoneyMultiplierComponent>();
  // The tip is set at (0, 80) below, so both cells lie about 94.3 away from it: the root of 50 x
  // 50 + 80 x 80. The factors 2 and 5 then show which one won.
  for (float x : {50.0f, -50.0f}) {
    engine::Node* cell = row->CreateChild("Cell");
    cell->Transform().SetAnchoredPosition({x, 0});
    component->multipliers.push_back(cell->AddComponent<MoneyMultiplierCellComponent>());
  }
  component->multipliers[0]->SetUp(2);
  component->multipliers[1]->SetUp(5);
  engine::Node* pick = row->CreateChild("Pick");
  pick->Transform().SetAnchoredPosition({0, 80});
  component->arrowPick = pick;
  EXPECT_EQ(component->GetActiveCell(), 0);
  EXPECT_FLOAT_EQ(component->GetMultiplyValue(), 2.0f);
}

TEST_F(Arrow, FewerValuesThanCellsAreLoggedAndTheRestKeepTheirs) {
  // The first call gives all five cells a known factor, so the last two can be seen to keep 3 and
  // 2 after the short list.
  gauge->SetUp({2, 3, 4, 3, 2});
  engine::LogCapture log;
  gauge->SetUp({5, 6, 7});
  // The message is matched exactly as it is logged, spelling included.
  EXPECT_TRUE(log.Contains("Multiply values index out of range; values lenght3; cells lenght: 5"));
  std::vector<float> values;
  for (auto* cell : gauge->multipliers) values.push_back(cell->GetMultiplyValue());
  EXPECT_EQ(values, (std::vector<float>{5, 6, 7, 3, 2}));
}

TEST_F(Arrow, TheCircleFlashPlaysOnceAtATimeAndCallsBackAtItsEnd) {
  CirclesAnimationController* flash = gauge->circlesAnimationController;
  int first = 0, second = 0;
  flash->PlayOneShot({300, 400}, [&] { ++first; });
  // The call comes while the first flash is running, so its position and its callback are both
  // dropped; the node stays at x = 300.
  flash->PlayOneShot({0, 0}, [&] { ++second; });
  EXPECT_TRUE(flash->isPlaying);
  EXPECT_TRUE(flash->GetNode()->ActiveSelf());
  EXPECT_NEAR(flash->GetNode()->Transform().WorldPosition().x, 300, 0.01f);
  Seconds(0.6f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0) << "ignored while playing";
  EXPECT_FALSE(flash->isPlaying);
  EXPECT_FALSE(flash->GetNode()->ActiveSelf());
  // After the first flash has ended and hidden its node, a new call is accepted again.
  flash->PlayOneShot({0, 0}, [&] { ++second; });
  Seconds(0.6f);
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace plenora

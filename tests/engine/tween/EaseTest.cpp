/*
 * Pins easing functions and animation curves to known numbers. The listed eases are checked at
 * both ends and beyond them, then a selection of them at inner points. The curve test covers
 * interpolation between keys, times outside them, sorting on insertion and the empty curve. All of
 * it is plain calls on values, with no engine to step.
 */
#include <gtest/gtest.h>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace plenora::engine {
namespace {

// Nothing ties this list to the enum, so a new ease is covered only once it is added here.
constexpr Ease kAll[] = {
    Ease::Linear,     Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,    Ease::InCubic,   Ease::OutCubic,
    Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,   Ease::InOutQuart,   Ease::InSine,    Ease::OutSine,
    Ease::InOutSine,  Ease::InExpo,    Ease::OutExpo,    Ease::InOutExpo,    Ease::InBack,    Ease::OutBack,
    Ease::InOutBack,  Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndClampsTime) {
  for (Ease e : kAll) {
    SCOPED_TRACE(static_cast<int>(e));
    // The tolerance is tight enough to catch an exponential ease without special ends: 2^(10(t -
    // 1)) at t = 0 is about 0.00098, not 0.
    EXPECT_NEAR(EaseValue(e, 0.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(EaseValue(e, 1.0f), 1.0f, 1e-4f);
    EXPECT_EQ(EaseValue(e, -2.0f), EaseValue(e, 0.0f));
    EXPECT_EQ(EaseValue(e, 5.0f), EaseValue(e, 1.0f));
  }
}

TEST(EaseTest, KnownValuesInBetween) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // InOutQuad at 0.75 is 1 - 2 * 0.25^2 = 0.875. InBack first dips below its start, hence -0.0877,
  // and OutBack mirrors that as 1 + 0.0877.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.5f, 0.5f},    {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutSine, 0.5f, 0.70711f},    {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InBack, 0.5f, -0.0877f},    {Ease::OutBack, 0.5f, 1.0877f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f}, {Ease::OutElastic, 0.5f, 1.0156f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-3f);
  }
}

TEST(AnimationCurveTest, HermiteSegmentsHonourTangentsAndHoldOutside) {
  // The slope is 2, so 0.5 gives 1. Outside the keys the end values hold; extending the line would
  // give -2 and 6.
  const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
  EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(linear.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(linear.Evaluate(3.0f), 4.0f);

  const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3

  // Keys added out of order are sorted; a peak in the middle.
  AnimationCurve pop;
  pop.AddKey({1.0f, 1.0f});
  pop.AddKey({0.0f, 0.0f, 0, 3});
  pop.AddKey({0.6f, 1.2f});
  EXPECT_FLOAT_EQ(pop.Evaluate(0.6f), 1.2f);
  EXPECT_EQ(pop.Keys().front().time, 0.0f);
  EXPECT_GT(pop.Evaluate(0.1f), 0.0f);
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

}  // namespace
}  // namespace plenora::engine

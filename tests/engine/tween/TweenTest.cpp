/*
 * Checks the life of single tweens: start, delay, loops, completion, killing, and their ties to
 * owners and nodes. A tween is created, the engine is stepped in fixed frames, and the value
 * written by the tween's setter is compared with hand-worked numbers. The fixture's one float
 * serves many tests and cases, so a case resets it before its tween reads a start value. Tweens
 * stay reachable through shared pointers after they end, which lets tests ask whether they are
 * still active.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scenes.h"
#include "engine/tween/Tweens.h"

namespace plenora::engine {
namespace {

constexpr float kDt = 0.125f;  // exact in binary: times land exactly on frames

class TweenTest : public ::testing::Test {
 protected:
  Engine engine;
  float value = 0.0f;
  // Both lambdas reach the fixture's float through this, so reassigning value before the tween
  // begins changes where it starts from. The ease is left at its default; tests that check values
  // on the way set one.
  std::shared_ptr<ValueTween<float>> ToValue(float to, float duration) {
    return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, to, duration);
  }
  // The first frame shows the start; each later frame adds kDt.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kDt);
  }
  // Frames until the tween's clock reads `seconds`.
  void At(double seconds) {
    // Takes absolute engine time, so callers on a running engine add their own start time. With at
    // = 0 this makes just one step, which shows the start value.
    engine.Step(kDt);
    while (engine.TimeSinceStart() < seconds + kDt - 1e-9) engine.Step(kDt);
  }
};

TEST_F(TweenTest, ValuesAtKnownTimesFollowTheEase) {
  struct Case {
    Ease ease;
    double at;
    float expected;
  };
  // Expected values are 10 times the eased fraction: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625,
  // giving 0.625, and at 0.75 it is 1 - 0.0625, giving 9.375.
  const Case cases[] = {
      {Ease::Linear, 0.0, 0.0f},     {Ease::Linear, 0.25, 2.5f},  {Ease::Linear, 1.0, 10.0f},
      {Ease::OutQuad, 0.5, 7.5f},    {Ease::InQuad, 0.5, 2.5f},   {Ease::InOutCubic, 0.25, 0.625f},
      {Ease::InOutCubic, 0.75, 9.375f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    value = 0.0f;
    auto tween = ToValue(10.0f, 1.0f)->SetEase(c.ease);
    const double start = engine.TimeSinceStart();
    At(start + c.at);
    EXPECT_NEAR(value, c.expected, 1e-4f);
    // Cases sampled before 1 s leave a tween still running, which would go on writing the same
    // float during the next case.
    tween->Kill();
  }
}

TEST_F(TweenTest, StartValueIsReadAfterTheDelay) {
  bool started = false;
  ToValue(10.0f, 1.0f)->SetEase(Ease::Linear)->SetDelay(0.5f)->OnStart([&] { started = true; });
  Frames(4);  // 0.375 s in
  value = 6.0f;  // someone else moved it during the delay
  EXPECT_FALSE(started);
  Frames(1);  // 0.5 s: the tween begins from 6
  EXPECT_TRUE(started);
  EXPECT_FLOAT_EQ(value, 6.0f);
  Frames(4);  // 1.0 s: half way from 6 to 10
  EXPECT_FLOAT_EQ(value, 8.0f);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndEndWhereTheyShould) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    std::vector<std::pair<double, float>> samples;
  };
  // An even number of yoyo passes ends at the start and an odd number at the target. Restart jumps
  // back at each boundary, so 1.25 reads 2.5, yet the last pass stays at 10 instead of wrapping to
  // 0.
  const Case cases[] = {
      {"yoyo twice", 2, LoopType::Yoyo, {{0.5, 5}, {1.0, 10}, {1.25, 7.5f}, {1.5, 5}, {2.0, 0}}},
      {"yoyo three times ends at the far end", 3, LoopType::Yoyo, {{2.5, 5}, {3.0, 10}}},
      {"restart", 2, LoopType::Restart, {{0.75, 7.5f}, {1.25, 2.5f}, {2.0, 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    value = 0.0f;
    int completions = 0;
    auto tween = ToValue(10.0f, 1.0f)->SetEase(Ease::Linear)->SetLoops(c.loops, c.type)->OnComplete([&] { ++completions; });
    const double start = engine.TimeSinceStart();
    for (const auto& [at, expected] : c.samples) {
      At(start + at);
      EXPECT_NEAR(value, expected, 1e-4f) << "at " << at;
    }
    // Frames past the end show that completion is not reported again.
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsActive()) << "a finished tween is killed";
  }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
  int killed = 0;
  auto tween = ToValue(1.0f, 0.25f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo)->OnKill([&] { ++killed; });
  // 80 frames are almost 10 s, about 39 passes of 0.25 s.
  Frames(80);
  EXPECT_TRUE(tween->IsActive());
  tween->Kill();
  // The second kill must do nothing, or the kill callback would be counted twice.
  tween->Kill();
  EXPECT_EQ(killed, 1);
  const float frozen = value;
  Frames(3);
  EXPECT_EQ(value, frozen);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndFiresCallbacksOnce) {
  std::vector<std::string> calls;
  auto tween = ToValue(10.0f, 2.0f)
                   ->SetLoops(2, LoopType::Yoyo)
                   ->OnComplete([&] { calls.push_back("complete"); })
                   ->OnKill([&] { calls.push_back("kill"); });
  Frames(3);
  tween->Complete();
  EXPECT_FLOAT_EQ(value, 0.0f) << "an even yoyo ends where it began";
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
  Frames(2);
  // The tween is already dead here, so neither callback may fire again.
  tween->Complete();
  EXPECT_EQ(calls.size(), 2u);

  // An endless tween has no last pass to jump to; completing it goes to the target value and ends
  // it.
  auto endless = ToValue(4.0f, 1.0f)->SetLoops(-1);
  Frames(2);
  endless->Complete();
  EXPECT_FLOAT_EQ(value, 4.0f);
  EXPECT_FALSE(endless->IsActive());
}

TEST_F(TweenTest, KillByOwnerStopsOnlyThatOwnersTweens) {
  // The two ints serve only as distinct addresses to name owners; their values play no part.
  int a = 0, b = 0;
  float mine = 0, theirs = 0;
  Tweens::To<float>([&] { return mine; }, [&](float v) { mine = v; }, 1, 1)->SetOwner(&a);
  Tweens::To<float>([&] { return mine; }, [&](float v) { mine = v; }, 1, 1)->SetOwner(&a)->SetDelay(0.5f);
  Tweens::To<float>([&] { return theirs; }, [&](float v) { theirs = v; }, 1, 1)->SetOwner(&b);
  Frames(2);
  EXPECT_TRUE(Tweens::IsTweening(&a));
  // The tween still waiting out its delay counts as well, hence 2.
  EXPECT_EQ(Tweens::Kill(&a), 2);
  EXPECT_FALSE(Tweens::IsTweening(&a));
  const float mineThen = mine;
  Frames(3);
  EXPECT_EQ(mine, mineThen);
  // Both values moved alike for two frames, so being larger now means that only the other owner's
  // tween kept running.
  EXPECT_GT(theirs, mineThen);
  EXPECT_EQ(Tweens::Kill(&a, true), 0);
  EXPECT_EQ(Tweens::Kill(&b, true), 1);
  EXPECT_FLOAT_EQ(theirs, 1.0f) << "killing with complete jumps to the end";
}

TEST_F(TweenTest, UnscaledTweensIgnoreTimeScale) {
  float scaled = 0, unscaled = 0;
  Tweens::Float(0, 1, 1, [&](float v) { scaled = v; })->SetEase(Ease::Linear);
  Tweens::Float(0, 1, 1, [&](float v) { unscaled = v; })->SetEase(Ease::Linear)->SetUnscaled();
  engine.SetTimeScale(0.0f);
  // The first frame shows the start, so five frames advance the unscaled clock by 4 * 0.125 = 0.5
  // s.
  Frames(5);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, NodeTweensEndQuietlyWithTheirNode) {
  Node* node = Scenes::CreateScene("s").Root()->CreateChild("n");
  bool completed = false;
  Tweens::Move(*node, {100, 0}, 1.0f)->OnComplete([&] { completed = true; });
  Tweens::Scale(*node, {2, 2}, 1.0f);
  Frames(2);
  EXPECT_TRUE(Tweens::IsTweening(node));
  engine.Destroy(node);
  Frames(20);  // would write into the freed node if the link did not hold (sanitizers)
  EXPECT_FALSE(completed);
  // The pointer is used purely as a key after the node is gone; the lookup must not read through
  // it.
  EXPECT_FALSE(Tweens::IsTweening(node));
}

TEST_F(TweenTest, ShakeEndsWhereItBegan) {
  Node* node = Scenes::CreateScene("s").Root()->CreateChild("n");
  node->Transform().SetAnchoredPosition({10, 20});
  Tweens::ShakePosition(*node, {30, 30}, 0.5f);
  float furthest = 0;
  // Six frames put the clock at 0.625 s, one frame past the end, so the last position read is the
  // settled one.
  for (int i = 0; i < 6; ++i) {
    engine.Step(kDt);
    furthest = std::max(furthest, Vec2::Distance(node->Transform().AnchoredPosition(), {10, 20}));
  }
  EXPECT_GT(furthest, 5.0f);
  EXPECT_NEAR(node->Transform().AnchoredPosition().x, 10.0f, 1e-4f);
  EXPECT_NEAR(node->Transform().AnchoredPosition().y, 20.0f, 1e-4f);
}

}  // namespace
}  // namespace plenora::engine

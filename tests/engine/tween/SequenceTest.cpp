/*
 * Checks that a sequence places child tweens, gaps and callbacks on one timeline and plays them
 * from a single clock. Tests build a sequence over the fixture's floats, step the engine to chosen
 * times and compare the floats or the recorded callback names. The children read and write those
 * floats directly, so one child can start from where another left off.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace plenora::engine {
namespace {

constexpr float kDt = 0.125f;

class SequenceTest : public ::testing::Test {
 protected:
  Engine engine;
  float a = 0, b = 0;
  std::vector<std::string> calls;
  // The start value comes from the getter and not from an argument, which lets a later child pick
  // up whatever the target holds by then. Linear easing keeps the expected values simple
  // proportions.
  std::shared_ptr<ValueTween<float>> Of(float& target, float to, float duration) {
    auto t = Tweens::To<float>([&target] { return target; }, [&target](float v) { target = v; }, to, duration);
    t->SetEase(Ease::Linear);
    return t;
  }
  void At(double seconds) {
    // The first step shows time zero, so timeline second s is reached at engine time s + kDt: 0.25
    // takes three steps. A call makes at least one step, so successive times must rise by kDt or
    // more.
    engine.Step(kDt);
    while (engine.TimeSinceStart() < seconds + kDt - 1e-9) engine.Step(kDt);
  }
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTweensOnOneTimeline) {
  auto seq = Tweens::CreateSequence();
  seq->Append(Of(a, 10, 1.0f))          // 0..1
      ->Join(Of(b, 4, 0.5f))            // 0..0.5
      ->AppendInterval(0.5f)            // 1..1.5
      ->Append(Of(a, 0, 1.0f))          // 1.5..2.5, from wherever a is
      ->Insert(2.0f, Of(b, 8, 0.5f));   // 2..2.5
  EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);
  struct Sample {
    double at;
    float a, b;
  };
  for (const Sample& s : {Sample{0.25, 2.5f, 2}, Sample{0.75, 7.5f, 4}, Sample{1.25, 10, 4}, Sample{2.0, 5, 4},
                          Sample{2.25, 2.5f, 6}, Sample{2.5, 0, 8}}) {
    At(s.at);
    EXPECT_NEAR(a, s.a, 1e-4f) << "at " << s.at;
    EXPECT_NEAR(b, s.b, 1e-4f) << "at " << s.at;
  }
  engine.Step(kDt);
  EXPECT_FALSE(seq->IsActive());
  EXPECT_EQ(TweenManager::Main().ActiveCount(), 0u) << "children play only through their sequence";
}

TEST_F(SequenceTest, CallbacksFireOnceWhenPassedEvenInOneBigStep) {
  auto seq = Tweens::CreateSequence();
  seq->AppendCallback([&] { calls.push_back("start"); })
      ->Append(Of(a, 1, 1.0f))
      ->AppendCallback([&] { calls.push_back("middle"); })
      ->InsertCallback(0.5f, [&] { calls.push_back("half"); })
      ->Append(Of(a, 0, 1.0f))
      ->OnComplete([&] { calls.push_back("complete"); });
  engine.Step(kDt);
  EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
  // This passes the rest of the 2 s timeline at once. Callbacks follow timeline order, so "half"
  // at 0.5 comes before "middle" at 1.0 although it was added later.
  engine.Step(5.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "half", "middle", "complete"}));
  EXPECT_FLOAT_EQ(a, 0.0f);
}

TEST_F(SequenceTest, YoyoSequencePlaysBackThroughItsChildren) {
  auto seq = Tweens::CreateSequence();
  seq->Append(Of(a, 1, 1.0f))->Append(Of(a, 3, 1.0f))->SetLoops(2, LoopType::Yoyo);
  struct Sample {
    double at;
    float a;
  };
  // At 2.5 the timeline has turned back to 1.5, where the second child gives 1 + 0.5 * 2 = 2. That
  // needs the start value of 1 kept from the first pass; reading it again at the turn would find
  // 3.
  for (const Sample& s : {Sample{0.5, 0.5f}, Sample{1.5, 2}, Sample{2.0, 3}, Sample{2.5, 2}, Sample{3.5, 0.5f}, Sample{4.0, 0}}) {
    At(s.at);
    EXPECT_NEAR(a, s.a, 1e-4f) << "at " << s.at;
  }
}

TEST_F(SequenceTest, CompleteWithOrWithoutItsCallbacks) {
  for (bool withCallbacks : {false, true}) {
    SCOPED_TRACE(withCallbacks);
    calls.clear();
    a = 0;
    auto seq = Tweens::CreateSequence();
    seq->Append(Of(a, 5, 1.0f))->AppendCallback([&] { calls.push_back("cue"); })->OnComplete([&] { calls.push_back("complete"); });
    engine.Step(kDt);
    // The flag governs only the callbacks placed on the timeline; the sequence's own completion
    // callback fires either way.
    seq->Complete(withCallbacks);
    EXPECT_FLOAT_EQ(a, 5.0f);
    EXPECT_EQ(calls, withCallbacks ? (std::vector<std::string>{"cue", "complete"}) : (std::vector<std::string>{"complete"}));
  }
}

TEST_F(SequenceTest, DelayedCallWaitsAndRunsOnce) {
  // This counter hides the fixture's list of the same name.
  int calls = 0;
  Tweens::DelayedCall(0.5f, [&] { ++calls; });
  At(0.375);
  EXPECT_EQ(calls, 0);
  At(0.5);
  EXPECT_EQ(calls, 1);
  At(2.0);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace plenora::engine

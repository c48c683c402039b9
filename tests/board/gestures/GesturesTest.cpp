/*
 * Drives the gesture recognizers with hand-made pointer samples and checks the states they pass
 * through. No engine runs here: a test changes its pointers first and then calls Update, which is
 * when a recognizer looks at them. Thresholds are given in centimetres, while positions and pan
 * deltas are in pixels, so the screen density set by the fixture decides every distance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/gestures/DeviceInputInfo.h"
#include "board/gestures/PanGestureRecognizer.h"
#include "board/gestures/PressGestureRecognizer.h"
#include "board/gestures/ScaleGestureRecognizer.h"
#include "engine/input/InputState.h"

using namespace plenora;
using engine::Vec2;

namespace {

// Density 0: the screen does not know, so 200 pixels make an inch.
class Gestures : public ::testing::Test {
 protected:
  void SetUp() override { engine::Input::Write().SetScreen({540, 960}, 0.0f, {}); }
  // The input state is shared by the process, and one test sets a density of 400, so the fallback
  // is put back after each test.
  void TearDown() override { engine::Input::Write().SetScreen({540, 960}, 0.0f, {}); }
};

// The pan threshold of 0.05 cm comes to about 3.94 pixels: 0.05 / 2.54 * 200.
float CmToPixels(float cm) { return cm / 2.54f * 200.0f; }

// The pointer is left in its began state, so a test that needs a moving one calls MoveTo before
// the first Update.
GesturePointerPtr Pointer(int id, Vec2 at) {
  auto p = std::make_shared<GesturePointerData>(id);
  p->HandleTouch({id, engine::TouchPhase::Began, at, {}});
  return p;
}

void MoveTo(GesturePointerData& p, Vec2 at) { p.HandleTouch({p.ID, engine::TouchPhase::Moved, at, {}}); }

// Notes the state at each notification, repeats included, so a test can check how often a
// recognizer wrote and not just where it ended.
struct Recorder {
  std::vector<GestureState> seen;
  void OnPan(PanGestureRecognizer& r) { seen.push_back(r.State()); }
  void OnScale(ScaleGestureRecognizer& r) { seen.push_back(r.State()); }
};

}  // namespace

TEST_F(Gestures, DensityFallsBackTo200) {
  EXPECT_FLOAT_EQ(DeviceInputInfo::PixelsToInches(200.0f), 1.0f);
  engine::Input::Write().SetScreen({540, 960}, 400.0f, {});
  EXPECT_FLOAT_EQ(DeviceInputInfo::PPI(), 400.0f);
  // Half an inch at 400 pixels per inch is 200 pixels.
  EXPECT_FLOAT_EQ(DeviceInputInfo::InchesToPixels(0.5f), 200.0f);
}

TEST_F(Gestures, PanThresholdIsInclusive) {
  struct Case {
    float cm;
    GestureState expected;
  };
  // The two distances lie just either side of the threshold: about 3.86 and 3.94 pixels. Each case
  // takes a new recognizer, since the state carries over between updates.
  for (const Case c : {Case{0.049f, GestureState::Possible}, Case{0.0501f, GestureState::Began}}) {
    PanGestureRecognizer pan(0.05f);
    auto p = Pointer(1, {100, 100});
    MoveTo(*p, {100 + CmToPixels(c.cm), 100});
    pan.Update({p});
    EXPECT_EQ(pan.State(), c.expected) << c.cm << " cm";
  }
}

TEST_F(Gestures, PanRunsThroughItsStatesAndFailsWhenCancelledBeforeBeginning) {
  PanGestureRecognizer pan(0.05f);
  Recorder rec;
  pan.AddOnStateUpdatedListener(&rec, &Recorder::OnPan);
  auto p = Pointer(1, {0, 0});
  // 20 pixels are a tenth of an inch, or 0.254 cm, well past the threshold, so the first Update
  // already begins the pan.
  MoveTo(*p, {20, 0});
  pan.Update({p});
  MoveTo(*p, {40, 0});
  pan.Update({p});
  MoveTo(*p, {60, 0});
  pan.Update({p});  // Executing again: every write notifies
  p->Cancel();
  pan.Update({p});
  EXPECT_EQ(rec.seen, (std::vector<GestureState>{GestureState::Began, GestureState::Executing, GestureState::Executing,
                                                 GestureState::Canceled}));
  // The last move went from 40 to 60, and the cancel leaves that delta as it was.
  EXPECT_EQ(pan.Delta().x, 20.0f);

  // Found while resting: no write until the pointer moves or goes.
  PanGestureRecognizer resting(0.05f);
  auto q = Pointer(2, {0, 0});
  MoveTo(*q, {20, 0});
  q->HandleTouch({2, engine::TouchPhase::Stationary, {20, 0}, {}});
  resting.Update({q});
  EXPECT_EQ(resting.State(), GestureState::Possible);
  EXPECT_NE(resting.targetPointer, nullptr);
  // The pan has a target but has not begun, so losing the pointer gives Failed, where the running
  // pan above gave Canceled.
  q->Cancel();
  resting.Update({q});
  EXPECT_EQ(resting.State(), GestureState::Failed);
  resting.Reset();
  EXPECT_EQ(resting.targetPointer, nullptr);
  EXPECT_TRUE(resting.IsRecognitionAvailable());
}

// The first pointer in the list has already moved on from its began state, so the press skips it
// and takes its position from the second.
TEST_F(Gestures, PressTakesTheFirstPointerThatBegan) {
  PressGestureRecognizer press;
  auto moving = Pointer(1, {5, 5});
  MoveTo(*moving, {9, 9});
  auto fresh = Pointer(2, {50, 60});
  press.Update({moving, fresh});
  EXPECT_EQ(press.State(), GestureState::Began);
  EXPECT_EQ(press.Position().x, 50.0f);
}

// Both fingers go down by 80 pixels, which keeps them 100 apart. A pinch depends on the change in
// that distance, not on how far each finger travels.
TEST_F(Gestures, ParallelFingersStartNoPinch) {
  ScaleGestureRecognizer scale(0.1f);
  auto a = Pointer(1, {0, 0});
  auto b = Pointer(2, {100, 0});
  MoveTo(*a, {0, 80});
  MoveTo(*b, {100, 80});
  scale.Update({a, b});
  EXPECT_EQ(scale.State(), GestureState::Possible);
  // Moves one finger about 7.88 pixels further away at the same height, just over the threshold of
  // about 7.87.
  MoveTo(*b, {100 + CmToPixels(0.1001f), 80});
  scale.Update({a, b});
  EXPECT_EQ(scale.State(), GestureState::Began);
}

// The distance from a to b stays 400, a to c grows from 800 to 900, and b to c from 400 to 500.
// Two pairs qualify, and a with c comes first in order.
TEST_F(Gestures, PinchTakesTheFirstValidPairAndMeasuresInInches) {
  ScaleGestureRecognizer scale(0.1f);
  auto a = Pointer(1, {0, 0});
  auto b = Pointer(2, {400, 0});
  auto c = Pointer(3, {800, 0});
  MoveTo(*c, {900, 0});  // a-c and b-c changed, a-b did not
  scale.Update({a, b, c});
  EXPECT_EQ(scale.firstPointer, a);
  EXPECT_EQ(scale.secondPointer, c);
  MoveTo(*c, {700, 0});  // fingers come together by 200 px: one inch
  scale.Update({a, b, c});
  EXPECT_EQ(scale.State(), GestureState::Executing);
  // The pair closes from 900 to 700 pixels, and -200 / 200 gives -1 inch. Coming together is
  // negative.
  EXPECT_FLOAT_EQ(scale.DeltaScale, -1.0f);
  scale.Reset();
  EXPECT_EQ(scale.DeltaScale, 0.0f);
}

// The first flag marks the press itself and the second that the button is held. Both false means
// nothing before a press, but ends the pointer after one.
TEST_F(Gestures, MouseSamplesFollowTheButton) {
  GesturePointerData p(2147483646);
  p.HandleMouse(false, false, {5, 5}, p.ID);
  EXPECT_EQ(p.State, GesturePointerState::Unknown);
  p.HandleMouse(true, true, {5, 5}, p.ID);
  EXPECT_EQ(p.State, GesturePointerState::Began);
  p.HandleMouse(false, true, {5, 5}, p.ID);
  EXPECT_EQ(p.State, GesturePointerState::Stationary);
  p.HandleMouse(false, true, {9, 5}, p.ID);
  EXPECT_EQ(p.State, GesturePointerState::Moved);
  EXPECT_EQ(p.Delta.x, 4.0f);
  p.HandleMouse(false, true, {9, 5}, 7);  // another pointer's sample
  EXPECT_EQ(p.State, GesturePointerState::Moved);
  p.HandleMouse(false, false, {9, 5}, p.ID);
  EXPECT_EQ(p.State, GesturePointerState::Ended);
}

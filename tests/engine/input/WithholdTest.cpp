#include <gtest/gtest.h>

#include "engine/input/InputState.h"

using namespace plenora::engine;

namespace {

// One frame: events, then the overlay's verdict.
template <class Events>
void Frame(InputState& s, Events events, bool pointer, bool keys) {
  s.BeginFrame();
  events(s);
  s.Withhold(pointer, keys);
}

TEST(InputWithhold, APressTakenByTheOverlayIsNeverSeenHeldOrReleased) {
  InputState s;
  Frame(s, [](InputState& i) { i.MouseButtonEvent(MouseButton::Left, true); i.MouseWheelEvent({0, 2}); }, true, false);
  EXPECT_FALSE(s.GetMouseButtonDown(MouseButton::Left));
  EXPECT_FALSE(s.GetMouseButton(MouseButton::Left));
  EXPECT_EQ(s.MouseWheel().y, 0);
  // The panel lets go while the button is still down: the game still sees nothing of it.
  Frame(s, [](InputState&) {}, false, false);
  EXPECT_FALSE(s.GetMouseButton(MouseButton::Left));
  Frame(s, [](InputState& i) { i.MouseButtonEvent(MouseButton::Left, false); }, false, false);
  EXPECT_FALSE(s.GetMouseButtonUp(MouseButton::Left));
  // The next press is the game's again.
  Frame(s, [](InputState& i) { i.MouseButtonEvent(MouseButton::Left, true); }, false, false);
  EXPECT_TRUE(s.GetMouseButtonDown(MouseButton::Left));
}

TEST(InputWithhold, AGamePressGoesOnAndEndsWhileTheOverlayTakesThePointer) {
  InputState s;
  Frame(s, [](InputState& i) { i.MouseButtonEvent(MouseButton::Left, true); i.TouchDown(0, {5, 5}); }, false, false);
  Frame(s, [](InputState& i) { i.MouseButtonEvent(MouseButton::Left, false); i.TouchUp(0, {6, 6}); }, true, false);
  EXPECT_TRUE(s.GetMouseButtonUp(MouseButton::Left)) << "a drag begun in the game must end there";
  ASSERT_EQ(s.Touches().size(), 1u);
  EXPECT_EQ(s.Touches()[0].phase, TouchPhase::Ended);
}

TEST(InputWithhold, ATouchBegunUnderTheOverlayStaysHiddenUntilItEnds) {
  InputState s;
  Frame(s, [](InputState& i) { i.TouchDown(0, {10, 10}); }, true, false);
  EXPECT_TRUE(s.Touches().empty());
  Frame(s, [](InputState& i) { i.TouchMove(0, {20, 20}); }, false, false);
  EXPECT_TRUE(s.Touches().empty()) << "its moves do not start a touch of the game";
  Frame(s, [](InputState& i) { i.TouchUp(0, {20, 20}); }, false, false);
  EXPECT_TRUE(s.Touches().empty());
  // The finger id is free again: a new touch with it is the game's.
  Frame(s, [](InputState& i) { i.TouchDown(0, {30, 30}); }, false, false);
  ASSERT_EQ(s.Touches().size(), 1u);
  EXPECT_EQ(s.Touches()[0].phase, TouchPhase::Began);
  // A tap that begins and ends within one frame under the overlay leaves nothing behind.
  Frame(s, [](InputState& i) { i.TouchUp(0, {30, 30}); i.TouchDown(1, {1, 1}); i.TouchUp(1, {1, 1}); }, true, false);
  Frame(s, [](InputState&) {}, false, false);
  Frame(s, [](InputState& i) { i.TouchDown(1, {2, 2}); }, false, false);
  ASSERT_EQ(s.Touches().size(), 1u);
  EXPECT_EQ(s.Touches()[0].fingerId, 1);
}

TEST(InputWithhold, KeysTypedIntoTheOverlayDoNotReachTheGame) {
  InputState s;
  Frame(s, [](InputState& i) { i.KeyEvent(Key::Z, true); i.KeyEvent(Key::LeftControl, true); }, false, true);
  EXPECT_FALSE(s.GetKeyDown(Key::Z));
  EXPECT_FALSE(s.GetKey(Key::Z));
  EXPECT_FALSE(s.IsControlHeld());
  Frame(s, [](InputState& i) { i.KeyEvent(Key::Z, false); }, false, false);
  EXPECT_FALSE(s.GetKeyUp(Key::Z));
  Frame(s, [](InputState& i) { i.KeyEvent(Key::Z, true); }, true, false);
  EXPECT_TRUE(s.GetKeyDown(Key::Z)) << "taking the pointer leaves the keys";
}

}  // namespace

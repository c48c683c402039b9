/*
 * Plays scripted touches, mouse, keys and focus changes into an input state and compares what a
 * game would see on each frame. Play turns every frame into one line of text, so a whole gesture
 * is checked as a list of strings, where an empty string is a frame with no input to report.
 * Script frames are counted from 1.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/headless/InputScript.h"
#include "engine/input/InputState.h"

namespace plenora::engine {
namespace {

const char* PhaseName(TouchPhase p) {
  // There is no default case, so compilers that check enum switches can warn when a phase is
  // added.
  switch (p) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
  }
  return "?";
}

// One line per frame: every touch as id:phase@x,y, then mouse and key flags that are set.
std::vector<std::string> Play(const InputScript& script, int frames) {
  InputState state;
  std::vector<std::string> out;
  for (int frame = 1; frame <= frames; ++frame) {
    // Must come before Apply: it opens the new frame and clears the one-frame flags, such as a key
    // going down, which the script then sets afresh.
    state.BeginFrame();
    script.Apply(frame, state);
    std::ostringstream line;
    for (const Touch& t : state.Touches())
      line << t.fingerId << ':' << PhaseName(t.phase) << '@' << t.position.x << ',' << t.position.y << ' ';
    if (state.GetMouseButtonDown(MouseButton::Left)) line << "mouseDown ";
    if (state.GetMouseButton(MouseButton::Left)) line << "mouseHeld ";
    if (state.GetMouseButtonUp(MouseButton::Left)) line << "mouseUp ";
    if (state.MouseWheel().y != 0) line << "wheel" << state.MouseWheel().y << ' ';
    if (state.GetKeyDown(Key::Z)) line << "zDown ";
    if (state.GetKey(Key::Z)) line << "zHeld ";
    if (state.GetKeyUp(Key::Z)) line << "zUp ";
    if (state.IsControlHeld()) line << "ctrl ";
    if (state.FocusChanged()) line << (state.IsFocused() ? "focused " : "unfocused ");
    std::string s = line.str();
    // Each entry writes a space after itself; this drops the last one. An empty line has none to
    // drop, and pop_back on an empty string is undefined.
    if (!s.empty()) s.pop_back();
    out.push_back(s);
  }
  return out;
}

TEST(ScriptedInput, DragMovesEvenlyThenEndsAndLeaves) {
  InputScript script;
  // Three moves of (10, 20) each follow the start. Began falls on frame 1, the moves on 2 to 4 and
  // Ended on 5, so frame 6 has no touch left.
  script.TouchDrag(1, 0, {0, 0}, {30, 60}, 3);
  EXPECT_EQ(Play(script, 6), (std::vector<std::string>{"0:Began@0,0", "0:Moved@10,20", "0:Moved@20,40",
                                                        "0:Moved@30,60", "0:Ended@30,60", ""}));
}

TEST(ScriptedInput, TwoFingersAndATouchThatBeginsAndEndsInOneFrame) {
  InputScript script;
  script.TouchDown(1, 0, {5, 5}).TouchDown(2, 1, {50, 50}).TouchUp(2, 1, {50, 50}).TouchUp(4, 0, {5, 5});
  // The quick finger is seen Began first and ends the frame after; the held one rests Stationary.
  EXPECT_EQ(Play(script, 5), (std::vector<std::string>{"0:Began@5,5", "0:Stationary@5,5 1:Began@50,50",
                                                        "0:Stationary@5,5 1:Ended@50,50", "0:Ended@5,5", ""}));
}

TEST(ScriptedInput, CancelEndsAsCanceled) {
  InputScript script;
  // The finger id 3 is kept as given, and a cancelled touch is reported for one frame before it
  // goes.
  script.TouchDown(1, 3, {1, 2}).TouchCancel(2, 3, {1, 2});
  EXPECT_EQ(Play(script, 3), (std::vector<std::string>{"3:Began@1,2", "3:Canceled@1,2", ""}));
}

TEST(ScriptedInput, MouseKeysWheelAndFocus) {
  InputScript script;
  // A click or key press spans two frames: down on the given one and up on the next. That is why
  // the Z pressed on frame 3 shows zUp on frame 4, next to the wheel.
  script.Click(1, MouseButton::Left, {10, 10})
      .KeyDown(3, Key::LeftControl)
      .KeyPress(3, Key::Z)
      .Wheel(4, {0, 0}, -2)
      .KeyDown(5, Key::Z)
      .Focus(6, false);
  EXPECT_EQ(Play(script, 7), (std::vector<std::string>{"mouseDown mouseHeld", "mouseUp", "zDown zHeld ctrl",
                                                        "wheel-2 zUp ctrl",
                                                        "zDown zHeld ctrl",
                                                        // losing focus lets go of what was held
                                                        "zUp unfocused", ""}));
}

TEST(ScriptedInput, KeyDownAndUpInOneFrameReportBoth) {
  InputState state;
  state.BeginFrame();
  state.KeyEvent(Key::H, true);
  state.KeyEvent(Key::H, false);
  // Down and up are kept apart from the held state, so a tap shorter than a frame is not lost. The
  // next BeginFrame clears both.
  EXPECT_TRUE(state.GetKeyDown(Key::H));
  EXPECT_TRUE(state.GetKeyUp(Key::H));
  EXPECT_FALSE(state.GetKey(Key::H));
  state.BeginFrame();
  EXPECT_FALSE(state.GetKeyDown(Key::H) || state.GetKeyUp(Key::H));
}

TEST(ScriptedInput, TimesMapToFramesAtTheFixedFrameTime) {
  EXPECT_EQ(InputScript::FrameAt(0.0, 1.0 / 60), 1);
  // 0.5 s is 30 frames of 1/60 s, and counting starts at 1, which gives 31.
  EXPECT_EQ(InputScript::FrameAt(0.5, 1.0 / 60), 31);
  // A frame time of zero answers the first frame.
  EXPECT_EQ(InputScript::FrameAt(1.0, 0), 1);
}

}  // namespace
}  // namespace plenora::engine

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <chrono>
#include <thread>

#include "engine/anim/Animator.h"
#include "board/BoardHarness.h"
#include "board/elements/PuzzleLineView.h"
#include "board/elements/PuzzleTriangleView.h"
#include "frame/events/EventBusExtension.h"
#include "puzzle/model/PuzzleEvents.h"

using namespace plenora;
using plenora::testing::BoardHarness;

namespace {

// Counts completion events. The bus is handed a pointer to the probe, so it has to be unsubscribed
// while the probe is still alive.
struct CompletionProbe {
  int completions = 0;
  void OnComplete(const PuzzleCompleteEvent&) { ++completions; }
};

// Looks anywhere in what was played since the last ClearPlayed; order and repeats don't matter.
bool Played(const BoardHarness& h, engine::HapticKind kind) {
  const auto& played = h.haptics->Played();
  return std::find(played.begin(), played.end(), kind) != played.end();
}

// Fetches the save again at each call, so an expectation sees the counters as they stand at that
// moment.
PuzzleSaveData Save(const std::string& id) { return Director::Inventory()->GetPuzzleSave(id); }

}  // namespace

TEST(BoardPlay, AMouseDragBetweenTwoVerticesDrawsTheLine) {
  BoardHarness h;
  ASSERT_EQ(h.status, LoadStatus::Succeeded);
  ASSERT_EQ(h.View()->Vertices().size(), 4u);
  h.Drag(0, 1);
  EXPECT_TRUE(h.Model().IsConnectionExists(0, 1));
  EXPECT_EQ(h.Input()->State(), PuzzleInputState::None);
  // The preview line is gone; the drawn one stays.
  ASSERT_EQ(h.View()->Lines().size(), 1u);
  EXPECT_EQ(h.View()->Lines()[0]->ID, PuzzleConnection::GetID(0, 1));
  EXPECT_TRUE(Played(h, engine::HapticKind::Medium));
}

TEST(BoardPlay, LiftingOverEmptyBoardOrTheStartVertexChangesNothing) {
  BoardHarness h;
  // The midpoint of 0-1 moved 40 pixels aside, so the lift lands on no vertex.
  const engine::Vec2 middle = (h.ScreenOf(0) + h.ScreenOf(1)) * 0.5f + engine::Vec2{0, -40};
  h.DragTo(0, middle);
  // Six pixels from the centre is still on the start vertex's own marker, which is about 15 pixels
  // across.
  h.DragTo(0, h.ScreenOf(0) + engine::Vec2{6, 0});
  EXPECT_TRUE(h.Model().ActiveConnections().empty());
  EXPECT_TRUE(h.View()->Lines().empty());
  EXPECT_TRUE(h.haptics->Played().empty());
}

TEST(BoardPlay, ACrossingLineIsRefusedWithFeedbackAndCounted) {
  BoardHarness h;
  h.Drag(0, 2);
  // The accepted diagonal plays feedback of its own; clearing it leaves only what the refused line
  // plays.
  h.haptics->ClearPlayed();
  h.Drag(1, 3);
  EXPECT_FALSE(h.Model().IsConnectionExists(1, 3));
  EXPECT_TRUE(Played(h, engine::HapticKind::Failure));
  // This counter is for refused lines. A line that is drawn but not in the picture goes to
  // totalCompletedLinesErrors instead, as the next test shows.
  EXPECT_EQ(Save("square").totalWrongLinesErrors, 1);
  // Both ends play the refusal.
  for (int i : {1, 3}) {
    // The refusal animates, so the marker has a node of its own meanwhile.
    PuzzleVertexView* v = h.View()->Vertices()[i];
    ASSERT_TRUE(v->IsLive()) << "vertex " << i;
    EXPECT_EQ(v->Marker()->GetComponent<engine::Animator>()->CurrentTrigger(), "IncorrectConnection") << "vertex " << i;
  }
}

TEST(BoardPlay, AWrongButAllowedLineCountsACompletedLinesError) {
  // 1-3 is not in the picture but nothing stops it yet.
  BoardHarness h;
  h.Drag(1, 3);
  EXPECT_TRUE(h.Model().IsConnectionExists(1, 3));
  EXPECT_EQ(Save("square").totalCompletedLinesErrors, 1);
  EXPECT_EQ(Save("square").totalWrongLinesErrors, 0);
}

// The double tap is timed on the game clock: at 60 frames a second, 15 frames are the quarter second.
TEST(BoardPlay, TwoTapsOnAVertexWithinAQuarterSecondRemoveItsLines) {
  struct Case {
    int gapFrames;
    int otherVertex;  // the second tap lands here; -1 for the same vertex
    bool removed;
  };
  // The limit is inclusive: 15 frames are 0.25 s and still pair, 16 are about 0.267 s and do not.
  // The last case is well in time at 6 frames, but its second tap lands on vertex 0, so vertex 3
  // keeps its line.
  for (const Case c : {Case{15, -1, true}, Case{16, -1, false}, Case{6, 0, false}}) {
    BoardHarness h;
    h.Drag(1, 3);
    ASSERT_TRUE(h.Model().IsConnectionExists(1, 3));
    // Both clicks are placed from this one frame number before any step runs, which makes the gap
    // between them exact.
    const int first = h.NextFrame();
    h.Script().Click(first, engine::MouseButton::Left, h.ScreenOf(3));
    h.Script().Click(first + c.gapFrames, engine::MouseButton::Left, h.ScreenOf(c.otherVertex < 0 ? 3 : c.otherVertex));
    h.Step(c.gapFrames + 3);
    EXPECT_EQ(!h.Model().IsConnectionExists(1, 3), c.removed) << c.gapFrames << " frames";
    EXPECT_EQ(h.View()->Lines().empty(), c.removed);
  }
}

TEST(BoardPlay, TheDoubleTapIgnoresHowLongTheFramesTakeOnTheWallClock) {
  // Slow frames (a loaded machine) still pair two taps three frames apart; fast frames never pair
  // taps a second of play apart. So the same script plays the same run anywhere.
  {
    BoardHarness h;
    h.Drag(1, 3);
    h.Click(h.ScreenOf(3));
    // 300 ms is longer than the quarter second, but no frame is stepped meanwhile, so the game
    // clock stands still and the taps still pair.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    h.Click(h.ScreenOf(3));
    EXPECT_FALSE(h.Model().IsConnectionExists(1, 3));
  }
  {
    BoardHarness h;
    h.Drag(1, 3);
    h.Click(h.ScreenOf(3));
    h.Step(60);
    h.Click(h.ScreenOf(3));
    EXPECT_TRUE(h.Model().IsConnectionExists(1, 3));
  }
}

TEST(BoardPlay, AThirdQuickTapStartsANewPair) {
  BoardHarness h;
  h.Drag(1, 3);
  h.Click(h.ScreenOf(3));
  h.Click(h.ScreenOf(3));
  ASSERT_FALSE(h.Model().IsConnectionExists(1, 3));
  // Put back through the controller rather than by a drag, so no extra press comes between the
  // taps.
  ASSERT_TRUE(h.controller->TryAddConnection(1, 3));
  // Close enough to the second tap to pair with it, but that tap was used up by the removal, so
  // this one counts as a first tap and the line stays.
  h.Click(h.ScreenOf(3));
  EXPECT_TRUE(h.Model().IsConnectionExists(1, 3));
}

TEST(BoardPlay, AFingerNearAVertexTakesItAndALiftNearTheTargetSnapsToIt) {
  // The markers are about 15 pixels across in this window; the touch circle is 44 pixels.
  struct Case {
    engine::Vec2 pressOffset, liftOffset;
    bool drawn;
  };
  // The distances from the vertex decide. 16 and 18.7 pixels are well inside the 44; (-30, 20) is
  // about 36.1 and (-28, -28) about 39.6, still inside. 60 is outside, and missing at either end
  // is enough to draw nothing.
  for (const Case c : {Case{{16, 0}, {0, 18.7f}, true}, Case{{-30, 20}, {-28, -28}, true},
                       Case{{0, 60}, {0, 0}, false}, Case{{0, 0}, {0, 60}, false}}) {
    BoardHarness h;
    const engine::Vec2 from = h.ScreenOf(0) + c.pressOffset;
    const engine::Vec2 to = h.ScreenOf(1) + c.liftOffset;
    h.Script().TouchDrag(h.NextFrame(), 1, from, to, 8);
    h.Step(11);
    EXPECT_EQ(h.Model().IsConnectionExists(0, 1), c.drawn) << c.pressOffset.x << "," << c.pressOffset.y << " to "
                                                           << c.liftOffset.x << "," << c.liftOffset.y;
  }
}

TEST(BoardPlay, LinesOfTheOpenSegmentSurviveLeavingAndARestart) {
  {
    BoardHarness h;
    h.Drag(0, 1);
    h.Drag(1, 2);
    h.Drag(0, 2);  // the first triangle fills
    h.Drag(0, 3);
    ASSERT_EQ(h.View()->Lines().size(), 4u);
    EXPECT_TRUE(Director::Inventory()->IsLevelInProgress("square")) << "the map shows it as begun";
    // Without this the save would not outlive the harness, and the second board would have nothing
    // to restore.
    h.keepSave = true;
  }
  // This board gets no drags, so its four lines and its filled triangle can come only from the
  // save.
  BoardHarness again("square", true, std::filesystem::path(PLENORA_SOURCE_DIR) / "tests/board/fixtures", false);
  for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {0, 2}, {0, 3}})
    EXPECT_TRUE(again.Model().IsConnectionExists(a, b)) << a << "-" << b;
  EXPECT_EQ(again.View()->Lines().size(), 4u);
  EXPECT_EQ(again.View()->Triangles().size(), 1u);
  // Taking a line away is kept too.
  again.Model().UndoLastConnection();
  again.Step(2);
  // The lines are stored flat, two vertex numbers each, in drawing order: 0-1, 1-2, 2-0. The
  // undone 0-3 was the last pair. The third line was dragged from 0 to 2 but is kept as 2, 0, so a
  // pair does not tell the direction of the drag.
  EXPECT_EQ(Save("square").openSegmentLines, (std::vector<int>{0, 1, 1, 2, 2, 0}));
}

TEST(BoardPlay, PlayingEveryLineCompletesThePuzzle) {
  BoardHarness h;
  CompletionProbe probe;
  EventBusExtension::SubscribeAssignable(*Director::EventBus(), &probe, &CompletionProbe::OnComplete);
  h.Drag(0, 1);
  h.Drag(1, 2);
  h.Drag(0, 2);
  ASSERT_EQ(h.View()->Triangles().size(), 1u);
  EXPECT_EQ(h.View()->Triangles()[0]->GetColor(), (engine::Color{0.98f, 0.6f, 0.45f, 1}));  // the picture's own colour
  // The diagonal 0-2 already stands and serves both triangles, so two more lines close the second
  // one: five lines, two triangles.
  h.Drag(2, 3);
  h.Drag(3, 0);
  EventBusExtension::UnsubscribeAssignable(*Director::EventBus(), &probe, &CompletionProbe::OnComplete);
  EXPECT_EQ(probe.completions, 1);
  EXPECT_EQ(h.controller->TrianglesLeft(), 0);
  EXPECT_EQ(h.View()->Triangles().size(), 2u);
}

TEST(BoardPlay, AFingerDragDrawsALineToo) {
  BoardHarness h;
  h.Script().TouchDrag(h.NextFrame(), 7, h.ScreenOf(2), h.ScreenOf(3), 8);
  h.Step(11);
  EXPECT_TRUE(h.Model().IsConnectionExists(2, 3));
}

TEST(BoardPlay, ASecondFingerDuringADragDropsTheLineAndZooms) {
  BoardHarness h;
  const engine::Vec2 a = h.ScreenOf(0);
  const engine::Vec2 far = h.ScreenOf(2);
  int f = h.NextFrame();
  h.Script().TouchDown(f, 1, a);
  // Moves finger 1 off its vertex in four steps to (40, -40), so a line is being dragged when the
  // second finger lands.
  for (int i = 1; i <= 4; ++i) h.Script().TouchMove(f + i, 1, a + engine::Vec2{10.0f * i, -10.0f * i});
  h.Step(5);
  ASSERT_EQ(h.Input()->State(), PuzzleInputState::Connecting);
  f = h.NextFrame();
  h.Script().TouchDown(f, 2, far);
  for (int i = 1; i <= 6; ++i) h.Script().TouchMove(f + i, 2, far + engine::Vec2{15.0f * i, -15.0f * i});
  h.Step(7);
  EXPECT_EQ(h.Input()->State(), PuzzleInputState::Zooming);
  EXPECT_TRUE(h.View()->Lines().empty());
  EXPECT_GT(h.View()->Zoom(), 1.0f);
  f = h.NextFrame();
  // Both fingers lift in the same frame, so no single finger is left on the board to carry on.
  h.Script().TouchUp(f, 1, a).TouchUp(f, 2, far);
  h.Step(2);
  EXPECT_EQ(h.Input()->State(), PuzzleInputState::None);
  EXPECT_TRUE(h.Model().ActiveConnections().empty());
  // The whole gesture counts as one zoom, although the second finger moved six times.
  EXPECT_EQ(Save("square").totalZoomsFingers, 1);
}

TEST(BoardPlay, ABlockedBoardTakesNoLinesUntilEveryBlockIsLifted) {
  BoardHarness h;
  // Blocks are counted, not switched: two requests and one unblock leave one block, so the second
  // drag draws nothing either.
  h.Input()->RequestBlock();
  h.Input()->RequestBlock();
  h.Drag(0, 1);
  h.Input()->RequestUnblock();
  h.Drag(0, 1);
  EXPECT_FALSE(h.Model().IsConnectionExists(0, 1));
  h.Input()->RequestUnblock();
  h.Step(2);
  h.Drag(0, 1);
  EXPECT_TRUE(h.Model().IsConnectionExists(0, 1));
}

TEST(BoardPlay, OnboardingMakesTheBoardShorterAndLower) {
  engine::Vec2 size;
  float y = 0;
  {
    // Size and position are copied out, and the scope ends this board before the onboarding one is
    // built.
    BoardHarness done;
    size = done.View()->Transform().Size();
    y = done.View()->Transform().AnchoredPosition().y;
  }
  BoardHarness onboarding("square", false);
  EXPECT_FLOAT_EQ(onboarding.View()->Transform().Size().y, size.y - 300.0f);
  EXPECT_FLOAT_EQ(onboarding.View()->Transform().AnchoredPosition().y, y - 100.0f);
}

TEST(BoardPlay, ALevelWhosePictureIsMissingFailsToLoad) {
  BoardHarness h("missing");
  EXPECT_EQ(h.status, LoadStatus::Failed);
  // After a failed load the controller exists but has no data, so code that runs then has to check
  // for null.
  EXPECT_EQ(h.controller->Data(), nullptr);
}

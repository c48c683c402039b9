/*
 * Checks the arrow that points at a vertex outside the view, and the Follower component that moves
 * one node toward another. The placement test calls the arrow's geometry functions directly with
 * numbers. The visibility test zooms a loaded board and steps frames for the arrow to react and
 * fade, since its state follows the board rather than a call. The Follower test needs only an
 * engine and two nodes, and uses one-second steps to keep the distances easy to work out.
 */
#include <gtest/gtest.h>

#include "board/BoardHarness.h"
#include "board/pointers/PuzzleOffscreenHelper.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/ui/layout/Follower.h"

namespace plenora {
namespace {

using plenora::testing::BoardHarness;

TEST(OffscreenPointer, TheArrowSitsWhereTheLineTowardTheVertexLeavesTheInsetRectangle) {
  const engine::Vec2 half{400, 200};
  struct Case {
    engine::Vec2 direction;
    engine::Vec2 at;
    // In degrees, 0 pointing up and growing counterclockwise, so right is -90 and left is 90.
    float angle;
  };
  // The direction is shortened until it meets the nearer edge. For (200, -900) the bottom edge
  // comes first: 200 / 900 scales x to about 44.4 and y to -200. (800, 400) halves to (400, 200)
  // and meets both edges at once.
  for (const Case& c : {Case{{900, 0}, {400, 0}, -90.0f},        // straight right: points right
                        Case{{0, 700}, {0, 200}, 0.0f},          // up
                        Case{{-900, 0}, {-400, 0}, 90.0f},       // left
                        Case{{800, 400}, {400, 200}, -63.435f},  // on the diagonal: the corner, from the top edge
                        Case{{200, -900}, {400 * 200.0f / 1800.0f, -200}, -167.47f}}) {
    const engine::Vec2 at = PuzzleOffscreenHelper::PlaceOnEdge(c.direction, half);
    EXPECT_NEAR(at.x, c.at.x, 0.01f) << c.direction.x << "," << c.direction.y;
    EXPECT_NEAR(at.y, c.at.y, 0.01f) << c.direction.x << "," << c.direction.y;
    EXPECT_NEAR(PuzzleOffscreenHelper::PointingAngle(c.direction), c.angle, 0.01f);
  }
  EXPECT_EQ(PuzzleOffscreenHelper::PlaceOnEdge({900, 0}, {0, 0}), (engine::Vec2{0, 0}));  // no room for the arrow
}

PuzzleOffscreenHelper* Pointer(BoardHarness& h) { return h.scene.Root()->GetComponentInChildren<PuzzleOffscreenHelper>(); }

TEST(OffscreenPointer, ShowsForAVertexOutOfViewHidesWhileTheBoardMovesAndWhenAllAreInView) {
  BoardHarness h;
  ASSERT_EQ(h.status, LoadStatus::Succeeded);
  PuzzleOffscreenHelper* pointer = Pointer(h);
  ASSERT_NE(pointer, nullptr);
  h.Step(5);
  EXPECT_EQ(pointer->State(), PointerState::Hidden);  // the whole picture is in view

  // The square's own limit is 4, below the 6 wanted here, so the limit is raised first.
  h.View()->MaxZoom(6);
  h.View()->Zoom(6);
  h.View()->AdjustScale();
  h.Step(2);
  PuzzleVertexView* target = h.controller->GetClosestOffscreenVertex();
  ASSERT_NE(target, nullptr);
  h.Step(30);
  EXPECT_EQ(pointer->State(), PointerState::Showed);
  EXPECT_EQ(pointer->currentVertex, target);
  // Nearly full alpha shows that the fade has finished, not just that the state has changed.
  EXPECT_GT(pointer->pointer->GetComponent<engine::CanvasGroup>()->alpha, 0.99f);

  h.View()->IsAnimating(true);  // the camera moves: the arrow gets out of the way
  h.Step(30);
  EXPECT_EQ(pointer->State(), PointerState::Hidden);
  h.View()->IsAnimating(false);
  h.Step(30);
  EXPECT_EQ(pointer->State(), PointerState::Showed);

  h.View()->Zoom(1);
  h.View()->AdjustScale();
  h.Step(30);
  EXPECT_EQ(h.controller->GetClosestOffscreenVertex(), nullptr);
  EXPECT_EQ(pointer->State(), PointerState::Hidden);
  // The target is let go as well, so the hidden arrow holds no vertex that is back in view.
  EXPECT_EQ(pointer->currentVertex, nullptr);
}

TEST(Follower, MovesAtItsSpeedAndCallsBackOnTheTargetEveryFrameItKeepsFollowing) {
  engine::Engine engine;
  engine::Node* goal = engine.KeptRoot()->CreateChild("Goal");
  // (30, 40) is 50 units away, so at speed 25 the trip takes two one-second steps, with (15, 20)
  // halfway.
  goal->Transform().SetAnchoredPosition({30, 40});
  engine::Node* mover = engine.KeptRoot()->CreateChild("Mover");
  auto* follower = mover->AddComponent<Follower>();
  follower->Target(goal);
  follower->Speed(25);
  int reached = 0;
  follower->AddOnReachedListener(engine::Callback<>::FromFunction([&] { ++reached; }));
  engine.Step(1.0f);
  EXPECT_EQ(mover->Transform().WorldPosition(), (engine::Vec2{0, 0}));  // not following yet
  follower->IsFollowing(true);
  engine.Step(1.0f);
  EXPECT_NEAR(mover->Transform().WorldPosition().x, 15.0f, 1e-3f);
  EXPECT_NEAR(mover->Transform().WorldPosition().y, 20.0f, 1e-3f);
  engine.Step(1.0f);
  engine.Step(1.0f);
  EXPECT_EQ(mover->Transform().WorldPosition(), goal->Transform().WorldPosition());
  // The second following step arrives and the third finds the mover already there; both call back,
  // so the listener must stand being called repeatedly.
  EXPECT_EQ(reached, 2);
  follower->IsFollowing(false);
  engine.Step(1.0f);
  EXPECT_EQ(reached, 2);
}

}  // namespace
}  // namespace plenora

/*
 * Checks the board view's geometry and camera: line quads, marker sizes, zoom and pan limits, the
 * zoom buttons, the centring animation and touch picking. Direct calls such as ZoomDelta and
 * MoveDelta take effect at once and are read straight back, while button zooms and the centring
 * animation need stepped frames. Zoom changes are also watched through events, which carry the
 * amount applied rather than the amount asked for.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/BoardHarness.h"
#include "board/buttons/ZoomButton.h"
#include "board/elements/PuzzleLineView.h"
#include "board/input/PuzzleInputEvents.h"
#include "frame/events/EventBusExtension.h"
#include "puzzle/model/PuzzleEvents.h"

using namespace plenora;
using plenora::testing::BoardHarness;
using engine::Vec2;

namespace {
// Keeps the published amounts in order, so a test can also see that a call published nothing.
struct ZoomProbe {
  std::vector<float> deltas;
  void OnZoom(const PuzzleZoomAppliedEvent& e) { deltas.push_back(e.Delta); }
};
}  // namespace

TEST(LineMesh, AQuadAroundTheLineInItsColour) {
  engine::Node node;
  auto* line = node.AddComponent<PuzzleLineView>();
  line->SetEnds({0, 0}, {10, 0});
  line->Width(10);
  line->SetColor({0.2f, 0.2f, 0.2f, 1});
  const auto& mesh = line->Mesh();
  ASSERT_EQ(mesh.vertices.size(), 4u);
  // Positions are relative to the line's midpoint, (5, 0): half the length of 10 gives x of -5 and
  // 5, half the width of 10 gives y of -5 and 5.
  const Vec2 expected[] = {{-5, -5}, {-5, 5}, {5, -5}, {5, 5}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(mesh.vertices[i].position.x, expected[i].x, 1e-5) << i;
    EXPECT_NEAR(mesh.vertices[i].position.y, expected[i].y, 1e-5) << i;
    EXPECT_EQ(mesh.vertices[i].color, (engine::Color{0.2f, 0.2f, 0.2f, 1}));
  }
  // Two triangles that share the edge between corners 1 and 2.
  EXPECT_EQ(mesh.indices, (std::vector<int>{0, 1, 2, 1, 3, 2}));
  line->ScaleMultiplier(0.5f);  // zoom 2: half as thick on the board, the same on screen
  EXPECT_NEAR(line->Mesh().vertices[1].position.y, 2.5f, 1e-5);
  EXPECT_TRUE(line->ContainsVertex({10, 0}));
  // Only the ends count: (5, 0) lies on the line but is its middle.
  EXPECT_FALSE(line->ContainsVertex({5, 0}));
}

TEST(BoardView, VerticesGrowWithTheirMissingLinesAndVanishWhenDone) {
  BoardHarness h;
  auto* v0 = h.View()->Vertices()[0];  // three lines missing
  EXPECT_FLOAT_EQ(v0->Radius(), 30 + 0.1f * 3);
  EXPECT_EQ(v0->ConnectionsLeft(), 3);
  // Vertex 1 needs two lines, to 0 and to 2. The wrong 1-3 takes one place and 1-0 the other, so
  // none are left although 1-2 is still missing.
  h.Drag(1, 3);  // a wrong line: vertex 1 is full but not finished
  h.Drag(1, 0);
  auto* v1 = h.View()->Vertices()[1];
  EXPECT_EQ(v1->ConnectionsLeft(), 0);
  EXPECT_EQ(v1->CurrentTrigger(), "Incorrect");
  EXPECT_TRUE(v1->IsShown());
  EXPECT_FLOAT_EQ(v1->Radius(), 30.0f);
  float distance = 0;
  EXPECT_TRUE(v1->IsTouched(v1->LocalPosition(), distance));  // can still be touched...
  v1->TrySelect();
  EXPECT_FALSE(v1->IsSelected());  // ...but not selected
  // Clears 1-3, which would otherwise block the diagonal 0-2. The correct 0-1 is drawn again by
  // the loop below.
  h.Model().RemoveActiveConnections(*v1->Data());
  for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {0, 2}, {2, 3}, {3, 0}}) h.Drag(a, b);
  EXPECT_TRUE(h.Model().IsComplete());
  EXPECT_FALSE(v1->IsShown());  // finished vertices vanish
  EXPECT_FALSE(v1->IsTouched(v1->LocalPosition(), distance));
}

TEST(BoardView, ZoomStaysWithinItsBoundsAndPanWithinTheBoard) {
  BoardHarness h;
  PuzzleView* view = h.View();
  ZoomProbe probe;
  EventBusExtension::SubscribeAssignable(*Director::EventBus(), &probe, &ZoomProbe::OnZoom);
  // From zoom 1, +10 stops at 4 and publishes 3; -2 is applied whole; -5 from 2 stops at 1 and
  // publishes -1.
  view->ZoomDelta(10);
  EXPECT_FLOAT_EQ(view->Zoom(), 4.0f);
  view->ZoomDelta(-2);
  EXPECT_FLOAT_EQ(view->Zoom(), 2.0f);
  view->ZoomDelta(-5);
  view->ZoomDelta(-5);  // already at 1: nothing applied, nothing published
  EXPECT_EQ(probe.deltas, (std::vector<float>{3.0f, -2.0f, -1.0f}));
  EventBusExtension::UnsubscribeAssignable(*Director::EventBus(), &probe, &ZoomProbe::OnZoom);

  const Vec2 start = view->Transform().AnchoredPosition();
  view->MoveDelta({500, 500});
  EXPECT_EQ(view->Transform().AnchoredPosition(), start);  // zoom 1 cannot pan
  view->ZoomDelta(1);
  // Far more than the board allows, so each axis stops at its own limit and keeps its sign: at
  // zoom 2, a quarter of the board's size.
  view->MoveDelta({100000, -100000});
  const Vec2 size = view->Transform().Size();
  EXPECT_NEAR(view->Offset().x, size.x * 0.25f, 1e-3);
  EXPECT_NEAR(view->Offset().y, -size.y * 0.25f, 1e-3);
}

TEST(BoardView, ZoomButtonsQueueStepsAndAnOppositePressReplacesThem) {
  BoardHarness h;
  PuzzleView* view = h.View();
  auto* zoom = Director::Container()->GetService<ZoomButton>();
  ASSERT_NE(zoom, nullptr);
  ZoomProbe probe;
  EventBusExtension::SubscribeAssignable(*Director::EventBus(), &probe, &ZoomProbe::OnZoom);
  zoom->ZoomIn();
  zoom->ZoomIn();
  EXPECT_FLOAT_EQ(view->ZoomOffset(), 2.0f);
  // The two queued steps are dropped, not reduced: the queue becomes -1, where adding would have
  // left 1.
  zoom->ZoomOut();
  EXPECT_FLOAT_EQ(view->ZoomOffset(), -1.0f);
  EventBusExtension::UnsubscribeAssignable(*Director::EventBus(), &probe, &ZoomProbe::OnZoom);
  EXPECT_EQ(probe.deltas, (std::vector<float>{1.0f, 1.0f, -1.0f}));
  // Each press counts, including those whose steps were replaced.
  EXPECT_EQ(Director::Inventory()->GetPuzzleSave("square").totalZoomsButton, 3);
  zoom->ZoomIn();
  zoom->ZoomIn();
  // No frame has run yet, so the zoom is still 1 and the queue now holds 2. At 5 units a second
  // that takes 0.4 s, well within these 60 frames.
  h.Step(60);  // applied gradually, 5 units a second
  EXPECT_FLOAT_EQ(view->Zoom(), 3.0f);
  EXPECT_FLOAT_EQ(view->ZoomOffset(), 0.0f);
}

TEST(BoardView, OpeningASegmentFramesItWhileTheInputIsBlocked) {
  BoardHarness h;
  PuzzleView* view = h.View();
  ASSERT_FALSE(view->IsAnimating());
  EXPECT_EQ(h.Input()->BlockCount(PuzzleInputType::Connection), 0);
  auto t = view->PlayCentringAnimation({{0.5f, 0}, {0.5f, 0.25f}});
  EXPECT_TRUE(view->IsAnimating());
  EXPECT_EQ(h.Input()->BlockCount(PuzzleInputType::Connection), 1);
  // A second animation replaces the first and unblocks once.
  h.Step(5);
  // Started while the first is still running. If each animation kept its own block, or each one
  // lifted it, the count would not end at zero.
  auto t2 = view->PlayCentringAnimation({{0.5f, 0}, {0.5f, 0.25f}});
  h.StepUntil([&] { return !view->IsAnimating(); });
  EXPECT_FLOAT_EQ(view->Zoom(), 4.0f);  // size 0.5 asks for 4, maxZoom allows it
  EXPECT_EQ(h.Input()->BlockCount(PuzzleInputType::Zoom), 0);
  const Vec2 size = view->Transform().Size();
  // The target's x of 0.5 is measured in halves of the shorter side, and the board moves the
  // opposite way to bring it to the middle. With a shorter side of 1000 the offset is -250.
  EXPECT_NEAR(view->Offset().x, -0.5f * std::min(size.x, size.y) * 0.5f, 1e-2);
}

TEST(BoardView, TheNearerOfTwoTouchedVerticesWins) {
  BoardHarness h;
  PuzzleView* view = h.View();
  auto* v0 = view->Vertices()[0];
  auto* v3 = view->Vertices()[3];
  // Make the markers big enough to overlap.
  v0->triggerOffset = v3->triggerOffset = 1000;
  PuzzleVertexView* found = nullptr;
  ASSERT_TRUE(view->TryGetVertex(v3->LocalPosition() + Vec2{0, -10}, found));
  EXPECT_EQ(found, v3);
  ASSERT_TRUE(view->TryGetVertex(v0->LocalPosition() + Vec2{0, 10}, found));
  EXPECT_EQ(found, v0);
}

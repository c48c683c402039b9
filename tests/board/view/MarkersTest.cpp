// Resting vertex markers are one batch over one atlas, not a node each; a marker that animates
// or that something points at takes a node of its own and gives it back once it rests.
#include <gtest/gtest.h>

#include "board/BoardHarness.h"
#include "board/elements/PuzzleMarkerAtlas.h"
#include "board/elements/PuzzleMarkersBatch.h"
#include "engine/anim/Animator.h"
#include "engine/render/Texture.h"

using namespace plenora;
using plenora::testing::BoardHarness;
using engine::Color;
using engine::Vec2;

namespace {

int MarkerNodes(BoardHarness& h) {
  int nodes = 0;
  for (PuzzleVertexView* v : h.View()->Vertices()) nodes += v->IsLive() ? 1 : 0;
  return nodes;
}

Color PixelAt(const engine::Texture& texture, Vec2 uv) {
  const int x = static_cast<int>(uv.x * texture.Width());
  const int y = static_cast<int>((1.0f - uv.y) * texture.Height());
  const auto* p = &texture.Pixels()[(static_cast<std::size_t>(y) * texture.Width() + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void ExpectNear(Color a, Color b) {
  EXPECT_NEAR(a.r, b.r, 0.02f);
  EXPECT_NEAR(a.g, b.g, 0.02f);
  EXPECT_NEAR(a.b, b.b, 0.02f);
  EXPECT_NEAR(a.a, b.a, 0.02f);
}

}  // namespace

TEST(BoardMarkers, RestingMarkersAreOneQuadEachInOneBatchWithoutNodes) {
  BoardHarness h;
  PuzzleMarkersBatch* batch = h.View()->Markers();
  ASSERT_NE(batch, nullptr);
  EXPECT_EQ(h.View()->VerticesRoot()->ChildCount(), 1);  // the batch's own node
  EXPECT_EQ(MarkerNodes(h), 0);
  EXPECT_EQ(batch->DrawnCount(), 4);
  EXPECT_EQ(batch->Mesh().vertices.size(), 4u * 4u);
  // A finished vertex leaves the batch.
  for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {0, 2}}) h.Drag(a, b);
  h.Step(60);
  EXPECT_EQ(batch->DrawnCount(), 3);  // 1 is done; 0 and 2 still miss their line to 3
  EXPECT_FALSE(h.View()->Vertices()[1]->IsShown());
}

TEST(BoardMarkers, ASelectedMarkerAnimatesOnItsOwnNodeAndGoesBackToTheBatch) {
  BoardHarness h;
  PuzzleVertexView* v = h.View()->Vertices()[0];
  PuzzleMarkersBatch* batch = h.View()->Markers();
  h.Script().TouchDown(h.NextFrame(), 0, h.ScreenOf(0));
  h.StepUntil([&] { return v->IsSelected(); }, 30);
  ASSERT_TRUE(v->IsSelected());
  ASSERT_TRUE(v->IsLive());
  EXPECT_EQ(v->Marker()->GetComponent<engine::Animator>()->CurrentTrigger(), "Selected");
  h.Step(20);
  EXPECT_TRUE(v->IsLive());  // it stays up while selected
  EXPECT_EQ(batch->DrawnCount(), 3);  // drawn by its node meanwhile, not twice
  h.Script().TouchUp(h.NextFrame(), 0, h.ScreenOf(0));
  h.Step(60);
  EXPECT_FALSE(v->IsSelected());
  EXPECT_FALSE(v->IsLive());
  EXPECT_EQ(h.View()->VerticesRoot()->ChildCount(), 1);
  EXPECT_EQ(batch->DrawnCount(), 4);
}

TEST(BoardMarkers, AnAnchoredMarkerKeepsItsNodeAtTheVertex) {
  BoardHarness h;
  PuzzleVertexView* v = h.View()->Vertices()[2];
  engine::Node* anchor = v->Anchor();
  ASSERT_NE(anchor, nullptr);
  EXPECT_EQ(v->Anchor(), anchor);  // one node, however often it is asked
  h.Step(120);
  EXPECT_TRUE(v->IsLive());
  const Vec2 at = anchor->Transform().WorldPosition(), expected = h.View()->WorldPosition(*v);
  EXPECT_NEAR(at.x, expected.x, 1e-3f);
  EXPECT_NEAR(at.y, expected.y, 1e-3f);
  // The node follows the zoom like the batch's markers.
  h.View()->ZoomDelta(1);
  EXPECT_FLOAT_EQ(anchor->Transform().LocalScale().x, 1.0f / h.View()->Zoom());
}

TEST(BoardMarkers, MarkersFarOffTheScreenAreLeftOut) {
  BoardHarness h;
  PuzzleView* view = h.View();
  view->ZoomDelta(10);                // zoom 4 (the square's most)
  view->MoveDelta({-10000, -10000});  // as far as the board goes: vertex 2's corner
  h.Step(2);
  PuzzleMarkersBatch* batch = view->Markers();
  EXPECT_TRUE(view->IsOffscreen(*view->Vertices()[0]));
  EXPECT_FALSE(view->IsOffscreen(*view->Vertices()[2]));
  EXPECT_GE(batch->DrawnCount(), 1);
  EXPECT_LT(batch->DrawnCount(), 4);
  // Back at zoom 1 every marker is drawn again.
  view->ZoomDelta(-10);
  h.Step(2);
  EXPECT_EQ(batch->DrawnCount(), 4);
}

TEST(BoardMarkers, TheAtlasBakesTheLooksColoursAndAStyleRecoloursTheBoard) {
  PuzzleMarkerLook look;
  look.ring = {0, 0, 1};
  look.fill = {0, 1, 0};
  look.overfullFill = {1, 0, 0};
  const PuzzleMarkerAtlas atlas(look);
  const engine::Texture& texture = *atlas.Texture();
  for (int count : {3, 0}) {
    const auto* sprite = atlas.Marker(count);
    ASSERT_NE(sprite, nullptr) << count;
    const Vec2 size = sprite->uvMax - sprite->uvMin;
    // Just inside the rim: ring. A little further in, left of the number: the fill.
    ExpectNear(PixelAt(texture, sprite->uvMin + Vec2{size.x * 0.02f, size.y * 0.5f}), look.ring);
    ExpectNear(PixelAt(texture, sprite->uvMin + Vec2{size.x * 0.12f, size.y * 0.5f}), count > 0 ? look.fill : look.overfullFill);
  }
  EXPECT_EQ(atlas.Marker(PuzzleMarkerAtlas::kMost + 1), nullptr);  // drawn from glyphs instead

  BoardHarness h;
  const auto before = h.View()->Markers()->GetTexture();
  h.View()->MarkersLook(look);
  EXPECT_EQ(h.View()->Markers()->Look(), look);
  EXPECT_NE(h.View()->Markers()->GetTexture(), before);
}

// The board draws its lines and triangles through a few batches: what the views say must be what
// the frame shows, a new triangle must still grow in, and a still board must not rebuild.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "board/BoardHarness.h"
#include "board/elements/PuzzleLineView.h"
#include "board/elements/PuzzlePiecesBatch.h"
#include "board/elements/PuzzleTriangleView.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/IRemoteConfig.h"

using namespace plenora;
using plenora::testing::BoardHarness;
using engine::Color;
using engine::Vec2;

namespace {

using LinesBatch = PuzzlePiecesBatch<PuzzleLineView>;
using TrianglesBatch = PuzzlePiecesBatch<PuzzleTriangleView>;

struct HighlightOn final : IRemoteConfig {
  bool TryGetValue(const std::string& key, const RemoteValueTarget& target) override {
    return key == "is_intersection_highlight_enabled" && target.TryAssign(true);
  }
};

template <class Batch>
Batch& BatchAt(engine::Node* layer, const char* name) {
  engine::Node* node = layer->Find(name);
  EXPECT_NE(node, nullptr) << name;
  return *node->GetComponent<Batch>();
}

// Vertex colours of a batch's mesh, one per piece (pieces are flat).
std::vector<Color> PieceColours(LinesBatch& batch) {
  std::vector<Color> colours;
  const auto& mesh = batch.Mesh();
  for (std::size_t i = 0; i < mesh.vertices.size(); i += 4) colours.push_back(mesh.vertices[i].color);
  return colours;
}

float Area(const engine::UiMesh& mesh, int first) {
  const Vec2 a = mesh.vertices[first].position, b = mesh.vertices[first + 1].position, c = mesh.vertices[first + 2].position;
  return std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) * 0.5f;
}

}  // namespace

TEST(BoardBatches, LinesAndTrianglesAreAFewNodesWhateverTheirNumber) {
  BoardHarness h;
  h.Drag(0, 1);
  h.Drag(1, 2);
  h.Drag(0, 2);
  h.Step(30);
  EXPECT_EQ(h.View()->LinesRoot()->ChildCount(), 2);
  EXPECT_EQ(h.View()->TrianglesRoot()->ChildCount(), 2);
  auto& drawn = BatchAt<LinesBatch>(h.View()->LinesRoot(), "Drawn");
  EXPECT_EQ(drawn.Count(), 3);
  EXPECT_EQ(drawn.Mesh().indices.size(), 3u * 6);
  // A still board draws without rebuilding anything.
  const int builds = drawn.MeshBuildCount();
  h.Step(5);
  EXPECT_EQ(drawn.MeshBuildCount(), builds);
}

TEST(BoardBatches, ANewTriangleGrowsInThenJoinsThePictureAtFullSize) {
  BoardHarness h;
  h.Drag(0, 1);
  h.Drag(1, 2);
  h.Script().MouseDrag(h.NextFrame(), engine::MouseButton::Left, h.ScreenOf(0), h.ScreenOf(2), 8);
  h.StepUntil([&] { return !h.View()->Triangles().empty(); }, 30);
  ASSERT_EQ(h.View()->Triangles().size(), 1u);
  PuzzleTriangleView& view = *h.View()->Triangles()[0];
  const float full = Area(view.Mesh(), 0);
  h.Step(1);
  auto& appearing = BatchAt<TrianglesBatch>(h.View()->TrianglesRoot(), "Appearing");
  auto& filled = BatchAt<TrianglesBatch>(h.View()->TrianglesRoot(), "Filled");
  ASSERT_EQ(appearing.Count(), 1);
  EXPECT_LT(Area(appearing.Mesh(), 0), full * 0.8f);  // still small
  EXPECT_EQ(appearing.Mesh().vertices[0].color, (Color{0.98f, 0.6f, 0.45f, 1}));
  h.Step(30);  // longer than the appear time
  EXPECT_EQ(appearing.Count(), 0);
  ASSERT_EQ(filled.Count(), 1);
  EXPECT_NEAR(Area(filled.Mesh(), 0), full, full * 1e-4f);
  // Its corners are where the vertices are.
  const Vec2 corner = filled.Mesh().vertices[0].position;
  EXPECT_NEAR(corner.x, h.View()->Vertices()[0]->LocalPosition().x, 1e-3f);
  EXPECT_NEAR(corner.y, h.View()->Vertices()[0]->LocalPosition().y, 1e-3f);
}

TEST(BoardBatches, TheFilledPictureIsOnTheScreenWhereTheBoardSaysItIs) {
  BoardHarness h;
  h.Drag(0, 1);
  h.Drag(1, 2);
  h.Drag(0, 2);
  h.Step(30);
  // Inside triangle 0-1-2, away from its lines: the triangle's own colour.
  const Vec2 inside = h.ScreenOf(0) * 0.2f + h.ScreenOf(1) * 0.5f + h.ScreenOf(2) * 0.3f;
  std::vector<std::uint8_t> rgba;
  engine::PixelSize size;
  ASSERT_TRUE(h.backend->GetRenderer().ReadPixels(rgba, size));
  const std::size_t i = (static_cast<std::size_t>(inside.y) * size.width + static_cast<std::size_t>(inside.x)) * 4;
  EXPECT_NEAR(rgba[i], 0.98 * 255, 2);
  EXPECT_NEAR(rgba[i + 1], 0.6 * 255, 2);
  EXPECT_NEAR(rgba[i + 2], 0.45 * 255, 2);
}

TEST(BoardBatches, CrossingLinesShowRedOnTheBoardWhileTheDragLasts) {
  AppHost::Reset();
  AppHost::SetRemoteConfig(std::make_shared<HighlightOn>());
  AppHost::Configure();
  {
    BoardHarness h;
    h.Drag(0, 2);  // the diagonal, in no triangle yet
    h.Drag(0, 1);  // shares vertex 0 with a drag from it
    PuzzleVertexView* from = h.View()->Vertices()[1];
    h.controller->StartConnection(from, h.ScreenOf(1));
    h.controller->UpdateConnection(from, h.ScreenOf(3));
    h.Step(1);
    const PuzzleView& view = *h.View();
    auto& drawn = BatchAt<LinesBatch>(view.LinesRoot(), "Drawn");
    auto& dragged = BatchAt<LinesBatch>(view.LinesRoot(), "Dragged");
    // 1-3 crosses 0-2; 0-1 meets it only at its own start vertex 1.
    EXPECT_EQ(PieceColours(drawn), (std::vector<Color>{view.incorrectLineColor, view.lineColor}));
    EXPECT_EQ(PieceColours(dragged), std::vector<Color>{view.incorrectLineColor});
    h.controller->EndConnection();
    h.Step(1);
    EXPECT_EQ(PieceColours(drawn), (std::vector<Color>{view.lineColor, view.lineColor}));
    EXPECT_EQ(dragged.Count(), 0);
  }
  AppHost::Reset();
}

TEST(BoardBatches, ARealisticPictureShowsItsTextureThroughTheFilledTriangles) {
  BoardHarness h("picture");
  ASSERT_EQ(h.status, LoadStatus::Succeeded);
  h.Drag(0, 1);
  h.Drag(1, 2);
  h.Drag(0, 2);
  h.Step(30);
  auto& filled = BatchAt<TrianglesBatch>(h.View()->TrianglesRoot(), "Filled");
  ASSERT_EQ(filled.Count(), 1);
  ASSERT_NE(filled.MainTexture(), nullptr);
  EXPECT_EQ(filled.MainTexture()->Width(), 2);
  const auto& mesh = filled.Mesh();
  EXPECT_EQ(mesh.vertices[0].color, Color::White());  // the picture, not the flat colour
  EXPECT_EQ(mesh.vertices[1].uv, (Vec2{1, 0}));
  EXPECT_EQ(mesh.vertices[2].uv, (Vec2{1, 1}));
}

TEST(BoardBatches, ABoardViewRemovedOnItsOwnLeavesNothingBehindToDraw) {
  BoardHarness h;
  h.Drag(0, 1);
  engine::Node* layer = h.View()->LinesRoot();
  engine::Destroy(h.View());
  h.Step(2);  // the layer's batch is drawn again after its views are gone
  EXPECT_EQ(BatchAt<LinesBatch>(layer, "Drawn").Count(), 0);
}

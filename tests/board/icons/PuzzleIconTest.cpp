/*
 * Checks how the icon renderer turns a puzzle preset into a mesh, and when it draws a picture
 * instead of flat colours. The fixture points the platform's asset loader at the test fixtures
 * folder and puts the renderer on a node under the canvas; Square builds the presets that the
 * tests hand to it. Geometry can be read from Mesh() right after a preset is set, but a picture
 * loads over later frames, so the loading tests run the backend until the load ends or five frames
 * have passed.
 */
#include "board/icons/UIPuzzleIconRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/assets/AssetLoader.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiFixture.h"
#include "puzzle/model/preset/PuzzlePreset.h"

using namespace plenora;
using engine::Color;
using engine::Vec2;

namespace {

// Two triangles over the square [-1, 1]^2: red below the diagonal, blue above.
std::shared_ptr<PuzzlePreset> Square(bool realistic, std::string texture = {}) {
  auto preset = std::make_shared<PuzzlePreset>();
  const Vector2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (int i = 0; i < 4; ++i) {
    PuzzlePresetVertex v;
    v.index = i;
    v.position = corners[i];
    preset->vertices.push_back(v);
  }
  // Three corner indices, then their texture coordinates, then the colour. Both triangles use
  // vertices 0 and 2, the ends of the diagonal.
  PuzzlePresetTriangle below{{0}, {1}, {2}, {0, 0}, {1, 0}, {1, 1}, {1, 0, 0, 1}};
  PuzzlePresetTriangle above{{0}, {2}, {3}, {0, 0}, {1, 1}, {0, 1}, {0, 0, 1, 1}};
  preset->triangles = {below, above};
  preset->isRealistic = realistic;
  preset->texture = std::move(texture);
  return preset;
}

class PuzzleIcon : public engine::UiFixture {
 protected:
  PuzzleIcon() {
    // The loader must be in place before a test sets a textured preset, because relative picture
    // paths resolve against this folder.
    engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(std::filesystem::path(PLENORA_SOURCE_DIR) /
                                                                      "tests/board/fixtures"));
    engine::Node* node = canvas->GetNode()->CreateChild("Icon");
    // The sides differ so that fitting to the shorter one shows in the vertex positions.
    node->Transform().SetSizeDelta({200, 100});
    icon = node->AddComponent<UIPuzzleIconRenderer>();
  }
  // The platform's asset loader is global state, so it is dropped here and cannot reach the next
  // test.
  ~PuzzleIcon() override { engine::Platform::Reset(); }

  UIPuzzleIconRenderer* icon = nullptr;
};

TEST_F(PuzzleIcon, FlatTrianglesTakeTheirColourTimesTheElementColourAtBoardPositions) {
  icon->SetColor({1, 1, 1, 0.5f});
  icon->PuzzlePreset(Square(false));
  const engine::UiMesh& mesh = icon->Mesh();
  // Corners are not shared between triangles, as each needs its own colour: 2 x 3 = 6.
  ASSERT_EQ(mesh.vertices.size(), 6u);
  EXPECT_EQ(mesh.indices, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(mesh.vertices[0].color, (Color{1, 0, 0, 0.5f}));  // half-transparent red
  EXPECT_EQ(mesh.vertices[3].color, (Color{0, 0, 1, 0.5f}));
  // s = 0.5 x min(200, 100): the square fits the shorter side, centred.
  EXPECT_EQ(mesh.vertices[0].position, (Vec2{-50, -50}));
  EXPECT_EQ(mesh.vertices[2].position, (Vec2{50, 50}));
  EXPECT_EQ(mesh.vertices[1].uv, (Vec2{1, 0}));
  EXPECT_EQ(icon->MainTexture(), nullptr);  // flat colours draw untextured, as over plain white
  EXPECT_FALSE(icon->IsEmpty());
}

TEST_F(PuzzleIcon, AFlatPictureWhoseTrianglesHaveNoTextureCoordinatesStillShows) {
  auto preset = Square(false);
  for (PuzzlePresetTriangle& t : preset->triangles) t.uvA = t.uvB = t.uvC = {0, 0};  // hand-made levels
  // With 800 a side the scale is 400, so the point read below, 200 right and 200 down, is (0.5,
  // -0.5) in the preset: well inside the red half.
  icon->GetNode()->Transform().SetSizeDelta({800, 800});
  icon->PuzzlePreset(preset);
  engine.Step(1.0f / 60.0f);
  backend.DrawFrame();
  // The canvas centre is inside both triangles' square; just right of the centre and below the
  // diagonal is red.
  const engine::Rgba8 pixel = PixelAt(Screen(540 + 200, 960 - 200));
  EXPECT_GT(pixel.r, 200);
  EXPECT_LT(pixel.b, 60);
}

TEST_F(PuzzleIcon, ResizingRebuildsTheMeshAtTheNewSize) {
  icon->PuzzlePreset(Square(false));
  backend.Run(engine, 1);
  // Counted after a first frame, so builds caused by the setup do not matter.
  const int builds = icon->MeshBuildCount();
  backend.Run(engine, 1);
  EXPECT_EQ(icon->MeshBuildCount(), builds);  // nothing changed, nothing rebuilt
  icon->Transform().SetSizeDelta({300, 400});
  backend.Run(engine, 1);
  // 0.5 x min(300, 400) = 150, now limited by the width instead of the height.
  EXPECT_EQ(icon->Mesh().vertices[2].position, (Vec2{150, 150}));
}

TEST_F(PuzzleIcon, ClearingOrAPresetWithoutTrianglesDrawsNothing) {
  icon->PuzzlePreset(Square(false));
  icon->Clear();
  EXPECT_TRUE(icon->IsEmpty());
  EXPECT_TRUE(icon->Mesh().indices.empty());
  auto bare = Square(false);
  // The four vertices stay, so the empty mesh comes from the missing triangles alone.
  bare->triangles.clear();
  icon->PuzzlePreset(bare);
  EXPECT_TRUE(icon->Mesh().indices.empty());
}

TEST_F(PuzzleIcon, ATriangleWithAMissingCornerIsLeftOutAndTheRestDrawn) {
  auto broken = Square(false);
  // The preset's vertices are numbered 0 to 3, so 17 matches none of them.
  broken->triangles[0].C.index = 17;
  icon->PuzzlePreset(broken);
  ASSERT_EQ(icon->Mesh().vertices.size(), 3u);
  // The blue triangle moves up to the front, and its indices start at 0 without a gap.
  EXPECT_EQ(icon->Mesh().vertices[0].color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(icon->Mesh().indices, (std::vector<int>{0, 1, 2}));
}

TEST_F(PuzzleIcon, ARealisticPictureShowsItsTextureInTheElementColour) {
  icon->PuzzlePreset(Square(true, "pictures/quarters.png"));
  EXPECT_TRUE(icon->IsLoadingPicture());
  // The frame limit makes a load that never ends fail the test instead of hanging it.
  for (int i = 0; i < 5 && icon->IsLoadingPicture(); ++i) backend.Run(engine, 1);
  ASSERT_NE(icon->Texture(), nullptr);
  EXPECT_EQ(icon->Texture()->Width(), 2);
  EXPECT_EQ(icon->MainTexture(), icon->Texture().get());
  EXPECT_EQ(icon->Mesh().vertices[0].color, Color::White());  // not the triangle's red
  EXPECT_EQ(icon->Mesh().vertices[2].uv, (Vec2{1, 1}));
  icon->PuzzlePreset(Square(false));
  EXPECT_EQ(icon->Texture(), nullptr);
}

TEST_F(PuzzleIcon, ARealisticPictureThatDoesNotLoadFallsBackToFlatColours) {
  // Must exist before the preset is set, or a message logged at once would be missed.
  engine::LogCapture log;
  icon->PuzzlePreset(Square(true, "pictures/missing.png"));
  for (int i = 0; i < 5 && icon->IsLoadingPicture(); ++i) backend.Run(engine, 1);
  EXPECT_FALSE(icon->IsLoadingPicture());
  EXPECT_TRUE(log.Contains("pictures/missing.png"));
  EXPECT_EQ(icon->Texture(), nullptr);
  EXPECT_EQ(icon->Mesh().vertices[0].color, (Color{1, 0, 0, 1}));
  // A failed load has to give its handle back just as a replaced one does.
  EXPECT_EQ(engine::Platform::Assets().LiveHandleCount(), 0);
}

TEST_F(PuzzleIcon, ReplacingAPresetWhileItsPictureLoadsReleasesTheLoad) {
  icon->PuzzlePreset(Square(true, "pictures/quarters.png"));
  // No frame has run yet, so this replaces the preset in the middle of its load.
  icon->PuzzlePreset(Square(false));
  EXPECT_EQ(engine::Platform::Assets().LiveHandleCount(), 0);
  // Gives a late result time to arrive; it must not put the old picture on the new preset.
  backend.Run(engine, 3);
  EXPECT_EQ(icon->Texture(), nullptr);
  EXPECT_EQ(icon->Mesh().vertices[0].color, (Color{1, 0, 0, 1}));
}

}  // namespace

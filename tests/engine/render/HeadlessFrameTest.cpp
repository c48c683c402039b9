/*
 * Draws UI trees without a window and checks the resulting pixels. Each fixture test builds nodes
 * under the canvas, runs some frames and then samples the picture through Screen, which turns
 * canvas positions into pixel positions. The background is blue, so blue at a sample means nothing
 * was drawn there. Other tests look at the saved screenshot, draw calls, mesh rebuilds and the
 * refusal of bad textures and meshes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/log/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawPass.h"
#include "engine/ui/UiFixture.h"

namespace plenora::engine {
namespace {

// One flat triangle with corners in the element's local space.
class Triangle : public MeshElement {
 public:
  Vec2 a{0, 0}, b{400, 0}, c{0, 400};

 protected:
  void PopulateMesh(UiMesh& mesh) override {
    // C++ leaves the order of these three AddVertex calls open. That does no harm, because each
    // returned index is passed on for its own corner.
    mesh.AddTriangle(mesh.AddVertex(a, GetColor()), mesh.AddVertex(b, GetColor()), mesh.AddVertex(c, GetColor()));
  }
};

class HeadlessFrame : public UiFixture {};

// Within 3 of each channel: the software renderer's blending rounds its own way.
MATCHER_P3(IsRgb, r, g, b, "") {
  // The differences are taken as ints, so a channel below the expected value does not wrap around.
  return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

TEST_F(HeadlessFrame, DrawsATriangleInItsColourOnTheBackground) {
  Node* node = canvas->GetNode()->CreateChild("triangle");
  node->Transform().SetAnchors({0, 0}, {0, 0});
  node->Transform().SetAnchoredPosition({100, 100});
  auto* triangle = node->AddComponent<Triangle>();
  triangle->SetColor(Color{1, 0, 0, 1});
  backend.Run(engine, 1);
  // With the element at (100, 100) this is local (50, 50), inside the triangle. The next sample is
  // local (350, 350), where x + y = 700 lies beyond the edge at 400.
  EXPECT_THAT(PixelAt(Screen(150, 150)), IsRgb(255, 0, 0));
  EXPECT_THAT(PixelAt(Screen(450, 450)), IsRgb(0, 0, 255));  // beyond the hypotenuse
  EXPECT_THAT(PixelAt(Screen(50, 50)), IsRgb(0, 0, 255));

  // Moving the element re-transforms the kept mesh; only a change of its shape rebuilds it.
  node->Transform().SetAnchoredPosition({600, 100});
  backend.Run(engine, 2);
  EXPECT_EQ(triangle->MeshBuildCount(), 1);
  EXPECT_THAT(PixelAt(Screen(650, 150)), IsRgb(255, 0, 0));
  triangle->b = {100, 0};
  // Writing the public corner does not mark the mesh as changed, so the rebuild has to be asked
  // for.
  triangle->SetVerticesDirty();
  backend.Run(engine, 1);
  EXPECT_EQ(triangle->MeshBuildCount(), 2);
  // Local (300, 10) lay inside the old triangle, since 300 + 10 is under 400, but is outside now
  // that the base ends at 100.
  EXPECT_THAT(PixelAt(Screen(900, 110)), IsRgb(0, 0, 255));
}

TEST_F(HeadlessFrame, TextureShowsUprightAndGroupsFadeAndMasksClip) {
  // Quadrants: red top-left, green top-right, white bottom-left, black bottom-right (rows top-down).
  const Rgba8 quadrant[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}}, {{255, 255, 255, 255}, {0, 0, 0, 255}}};
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // Dividing by 4 maps the 8 by 8 pixels onto the 2 by 2 table, so rows 0 to 3 take the top
      // colours.
      const Rgba8 p = quadrant[y / 4][x / 4];
      pixels.insert(pixels.end(), {p.r, p.g, p.b, p.a});
    }
  auto texture = Texture::FromRgba(8, 8, pixels);
  ASSERT_TRUE(texture);
  Node* picture = Panel(canvas->GetNode(), "picture", 0, 1000, 400, 400);
  picture->GetComponent<Image>()->SetTexture(texture);
  Node* faded = Panel(canvas->GetNode(), "faded", 500, 1000, 200, 200, Color{1, 1, 1, 1});
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Node* mask = Panel(canvas->GetNode(), "mask", 0, 0, 500, 500, Color{0, 0, 0, 1});
  mask->AddComponent<Mask>();
  // Spans x 400 to 800 while its mask ends at 500. Only the first 100 units may show, which the
  // samples at 450 and 600 check.
  Panel(mask, "inside", 400, 0, 400, 100, Color{0, 1, 0, 1});
  backend.Run(engine, 1);

  // Canvas y grows upward while texture rows run downward. The high y of 1350 must therefore show
  // the first row's red, and 1050 the last row's white.
  EXPECT_THAT(PixelAt(Screen(50, 1350)), IsRgb(255, 0, 0));
  EXPECT_THAT(PixelAt(Screen(350, 1350)), IsRgb(0, 255, 0));
  EXPECT_THAT(PixelAt(Screen(50, 1050)), IsRgb(255, 255, 255));
  EXPECT_THAT(PixelAt(Screen(600, 1100)), IsRgb(128, 128, 255));  // white at half over blue
  EXPECT_THAT(PixelAt(Screen(450, 50)), IsRgb(0, 255, 0));
  EXPECT_THAT(PixelAt(Screen(600, 50)), IsRgb(0, 0, 255));  // past the mask's edge
}

TEST_F(HeadlessFrame, TextDrawsGlyphsIncludingCjk) {
  if (!Fonts::IsAvailable()) GTEST_SKIP() << "no font on this machine";
  // Samples every 5 canvas units and counts pixels that differ from the plain background. The
  // comparison is exact, so faint glyph edges count as ink too.
  auto countInk = [&](float x0, float y0, float x1, float y1) {
    int ink = 0;
    for (float y = y0; y < y1; y += 5)
      for (float x = x0; x < x1; x += 5)
        if (PixelAt(Screen(x, y)) != Rgba8{0, 0, 255, 255}) ++ink;
    return ink;
  };
  Node* label = canvas->GetNode()->CreateChild("label");
  label->Transform().SetAnchors({0, 0}, {0, 0});
  // With anchors and pivot at the corner, the label covers x 0 to 1000 and y 0 to 400, and the
  // areas counted below can be read as canvas positions.
  label->Transform().SetPivot({0, 0});
  label->Transform().SetSizeDelta({1000, 400});
  auto* text = label->AddComponent<Text>();
  text->SetFontSize(120);
  text->SetColor(Color{1, 1, 1, 1});
  text->SetText("关卡 <color=#FF0000>12</color>");
  backend.Run(engine, 1);
  EXPECT_GT(countInk(0, 200, 1000, 400), 20);  // top-aligned: the line sits at the top
  EXPECT_EQ(countInk(0, 5, 1000, 150), 0);
  ASSERT_EQ(text->Lines().size(), 1u);
  // The colour tag splits the line in two: the text before it and the coloured 12.
  ASSERT_EQ(text->Lines()[0].runs.size(), 2u);
}

TEST_F(HeadlessFrame, ScreenshotIsThePngOfTheLastFrame) {
  Panel(canvas->GetNode(), "left", 0, 0, 540, 1920, Color{1, 1, 0, 1});
  backend.Run(engine, 1);
  const auto path = std::filesystem::temp_directory_path() / "plenora-headless-shot.png";
  ASSERT_TRUE(backend.SaveScreenshot(path.string()));
  std::ifstream file(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  // Removed before the checks that follow, so a failing one does not leave the file behind.
  std::filesystem::remove(path);
  auto shot = Texture::FromImageBytes(bytes, "screenshot");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width(), 216);
  EXPECT_EQ(shot->Height(), 384);
  const auto& px = shot->Pixels();
  EXPECT_EQ((std::vector<int>{px[0], px[1], px[2]}), (std::vector<int>{255, 255, 0}));
  // Byte offset of column 200 in row 10, at 216 pixels a row and 4 bytes a pixel: 2360 * 4 = 9440.
  // Column 200 is well right of the yellow panel.
  const std::size_t right = (10 * 216 + 200) * 4;
  EXPECT_EQ((std::vector<int>{px[right], px[right + 1], px[right + 2]}), (std::vector<int>{0, 0, 255}));
}

TEST(Textures, BadPicturesAreLoggedAndRefused) {
  LogCapture log;
  const std::vector<std::uint8_t> notPng{'n', 'o', 't', ' ', 'p', 'n', 'g'};
  EXPECT_EQ(Texture::FromImageBytes(notPng, "levels/cat/icon.png"), nullptr);
  EXPECT_TRUE(log.Contains("levels/cat/icon.png"));
  EXPECT_EQ(Texture::FromImageBytes({}, "empty"), nullptr);
  // A 2 by 2 RGBA picture needs 16 bytes, and 3 are given.
  EXPECT_EQ(Texture::FromRgba(2, 2, std::vector<std::uint8_t>(3)), nullptr);
  EXPECT_EQ(Texture::FromRgba(-1, 5, {}), nullptr);
}

TEST_F(HeadlessFrame, BadMeshIndicesSkipTheMeshNotTheFrame) {
  class Broken : public MeshElement {
   protected:
    void PopulateMesh(UiMesh& mesh) override {
      mesh.AddVertex({0, 0}, GetColor());
      // Only vertex 0 exists, so indices 1 and 7 point past the end. The panel added after this
      // element must still be drawn.
      mesh.AddTriangle(0, 1, 7);
    }
  };
  LogCapture log;
  canvas->GetNode()->CreateChild("broken")->AddComponent<Broken>();
  Panel(canvas->GetNode(), "after", 0, 0, 100, 100, Color{1, 0, 0, 1});
  backend.Run(engine, 1);
  EXPECT_TRUE(log.Contains("outside a mesh"));
  EXPECT_THAT(PixelAt(Screen(50, 50)), IsRgb(255, 0, 0));
}

TEST_F(HeadlessFrame, BatchesConsecutiveFlatElementsIntoOneCall) {
  // The cells are 10 wide and 20 apart, so they do not touch; sharing one call does not depend on
  // their forming one shape.
  for (int i = 0; i < 50; ++i) Panel(canvas->GetNode(), "cell", i * 20.0f, 0, 10, 10, Color{1, 0, 0, 1});
  backend.Run(engine, 1);
  EXPECT_EQ(backend.GetRenderer().DrawCalls(), 1);
}

}  // namespace
}  // namespace plenora::engine

/*
 * Checks the preset built from a triangle mesh: board coordinates, texture coordinates, the
 * segment in which each side is required, segment bounds and the zoom limit. The fixture builds
 * one preset from a regular grid, and its tests compare that preset with the mesh, relying on
 * vertices keeping the mesh's order. The remaining tests cover spacings and a degenerate triangle
 * that the grid does not have.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "MeshFixtures.h"
#include "PresetBuilder.h"
#include "puzzle/model/preset/PuzzlePresetValidator.h"

namespace plenora::levelimport {
namespace {

// The position in requiredConnections is the segment number, so scanning upwards finds the
// earliest segment in which `a` requires `b`. Only a's own list is read; -1 means it never does.
int RequiredSegment(const PuzzlePreset& preset, int a, int b) {
  const auto& entries = preset.vertices[a].requiredConnections;
  for (size_t s = 0; s < entries.size(); ++s) {
    if (entries[s].Contains(b)) return static_cast<int>(s);
  }
  return -1;
}

class BuildPresetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings_.trianglesPerSegment = 100;
    preset_ = BuildPreset(mesh_, 200, 200, settings_);
  }
  Mesh mesh_ = fixtures::Grid(20, 20);  // 200 x 200 pixels, 800 triangles
  PresetSettings settings_;
  PuzzlePreset preset_;
};

TEST_F(BuildPresetTest, IsAValidPresetCentredAndYUp) {
  EXPECT_EQ(PuzzlePresetValidator::Validate(preset_), std::nullopt);
  ASSERT_EQ(preset_.vertices.size(), mesh_.points.size());
  ASSERT_EQ(preset_.triangles.size(), mesh_.triangles.size());
  // Pixel (0, 0) is the picture's top left.
  EXPECT_FLOAT_EQ(preset_.vertices[0].position.x, -0.9f);
  // 200 pixels span 1.8 board units, 0.009 each: the corner lies 100 pixels from the centre, so
  // 0.9 away, with y flipped.
  EXPECT_FLOAT_EQ(preset_.vertices[0].position.y, 0.9f);
  EXPECT_NEAR(preset_.totalBounds.x, 0, 1e-6);
  EXPECT_NEAR(preset_.totalBounds.y, 0, 1e-6);
  EXPECT_FLOAT_EQ(preset_.totalBounds.z, 1.8f);
  EXPECT_FLOAT_EQ(preset_.totalBounds.w, 1.8f);
  // Texture coordinates: the picture's rectangle onto 0..1, v up.
  const auto& first = preset_.triangles.front();
  for (auto [corner, uv] : {std::pair{first.A.index, first.uvA}, {first.B.index, first.uvB}}) {
    const Point& p = mesh_.points[corner];
    EXPECT_FLOAT_EQ(uv.x, p.x / 200);
    EXPECT_FLOAT_EQ(uv.y, 1 - p.y / 200);
  }
}

TEST_F(BuildPresetTest, RequiresEverySideOnceInTheFirstSegmentThatNeedsIt) {
  // With a single segment the order checks below would pass without testing anything.
  ASSERT_GT(preset_.SegmentsCount(), 1);
  std::map<std::pair<int, int>, int> first;
  int previous = 0;
  for (const auto& t : preset_.triangles) {
    EXPECT_GE(t.segmentIndex, previous) << "triangles are listed in opening order";
    previous = t.segmentIndex;
    const int c[3] = {t.A.index, t.B.index, t.C.index};
    for (int e = 0; e < 3; ++e) {
      // Sorting the two ends gives neighbouring triangles the same key for their shared side,
      // whichever way each one runs along it.
      auto [it, inserted] = first.emplace(std::minmax(c[e], c[(e + 1) % 3]), t.segmentIndex);
      if (!inserted) it->second = std::min(it->second, t.segmentIndex);
    }
  }
  size_t listed = 0;
  for (const auto& v : preset_.vertices) {
    for (const auto& entry : v.requiredConnections) listed += entry.Count();
  }
  // The total exposes extra or doubled entries; the loop after it checks the segment of each side.
  EXPECT_EQ(listed, first.size() * 2) << "only triangle sides, each from both ends";
  for (const auto& [side, segment] : first) {
    EXPECT_EQ(RequiredSegment(preset_, side.first, side.second), segment);
  }
}

TEST_F(BuildPresetTest, BoundsFrameEachSegmentAndZoomKeepsVerticesTouchable) {
  for (const auto& t : preset_.triangles) {
    const Vector4& b = preset_.segmentsBounds[t.segmentIndex];
    for (int c : {t.A.index, t.B.index, t.C.index}) {
      const Vector2 p = preset_.vertices[c].position;
      // Bounds hold a centre in x, y and a full size in z, w, hence the half.
      EXPECT_LE(std::abs(p.x - b.x), b.z * 0.5f);
      EXPECT_LE(std::abs(p.y - b.y), b.w * 0.5f);
    }
  }
  // 10 pixels = 0.09 board units; 80 canvas units / (520 * 0.09) = 1.71, up to a tenth.
  EXPECT_NEAR(ClosestVertices(preset_).distance, 0.09f, 1e-5);
  EXPECT_FLOAT_EQ(preset_.maxZoom, 1.8f);
}

TEST(MaxZoomFor, ScalesWithDensityAndNeverGoesBelowOne) {
  const PresetSettings settings;
  // With the default settings, 0.02 gives 80 / (520 * 0.02) = 7.69, rounded up to 7.7. An exact 2
  // must stay 2, while 0.5 (0.31) and zero spacing both end at 1.
  const struct {
    float spacing;
    float zoom;
  } cases[] = {{0.5f, 1.0f}, {80.0f / 520 / 2, 2.0f}, {0.02f, 7.7f}, {0.0f, 1.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(MaxZoomFor(c.spacing, settings), c.zoom) << c.spacing;
}

TEST(BuildPreset, DropsTrianglesThatSinglePrecisionFlattens) {
  Mesh mesh = fixtures::Grid(2, 1);
  mesh.points.push_back({10, 1e-9});  // on the top side, as far as a float can tell
  // Point 6 is the one just added. In double precision the triangle still has a sliver of area,
  // but as floats points 1 and 6 coincide.
  mesh.triangles.push_back({{0, 1, 6}, {}});
  const PuzzlePreset preset = BuildPreset(mesh, 20, 10, PresetSettings{});
  EXPECT_EQ(preset.triangles.size(), 4u);
  // The added point goes too, since no remaining triangle uses it.
  EXPECT_EQ(preset.vertices.size(), 6u);
  EXPECT_EQ(PuzzlePresetValidator::Validate(preset), std::nullopt);
}

}  // namespace
}  // namespace plenora::levelimport

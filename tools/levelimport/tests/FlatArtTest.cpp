#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Framing.h"
#include "LevelCheck.h"
#include "LevelImport.h"
#include "MeshBuilder.h"
#include "Palette.h"

namespace plenora::levelimport {
namespace {

const std::string kFixtures = std::string(PLENORA_SOURCE_DIR) + "/tools/levelimport/tests/fixtures/";

ImportOptions Options(const std::string& fixture, int triangles) {
  ImportOptions options;
  options.source = kFixtures + fixture;
  options.resolution = 400;
  options.mesh.triangles = triangles;
  return options;
}

std::set<std::array<float, 3>> ColoursOf(const PuzzlePreset& preset) {
  std::set<std::array<float, 3>> colours;
  for (const auto& t : preset.triangles) colours.insert({t.color.r, t.color.g, t.color.b});
  return colours;
}

bool IsOneOf(const PuzzleColor& c, const std::vector<Rgba>& fills) {
  for (const Rgba& f : fills) {
    if (std::abs(c.r - f.r) < 1e-4f && std::abs(c.g - f.g) < 1e-4f && std::abs(c.b - f.b) < 1e-4f) return true;
  }
  return false;
}

// Three overlapping fills with antialiased borders: the antialiasing makes no fills of its own,
// every flat triangle is one of the three, and a cap on colours keeps the most covering ones.
TEST(FlatColouring, SnapsEveryTriangleToThePicturesOwnFills) {
  std::string error;
  const std::vector<Rgba> fills = {{0xd9 / 255.f, 0x40 / 255.f, 0x40 / 255.f, 1},
                                   {0x3f / 255.f, 0x6f / 255.f, 0xd9 / 255.f, 1},
                                   {0xf2 / 255.f, 0xc1 / 255.f, 0x2e / 255.f, 1}};
  ImportStats flatStats, meanStats;
  const auto flat = ImportPicture(Options("shapes.svg", 40), error, &flatStats);
  ASSERT_TRUE(flat) << error;
  EXPECT_EQ(flatStats.fills, 3);
  for (const auto& t : flat->triangles) EXPECT_TRUE(IsOneOf(t.color, fills)) << t.color.r << " " << t.color.g;
  EXPECT_EQ(ColoursOf(*flat).size(), 3u);

  ImportOptions mean = Options("shapes.svg", 40);
  mean.mesh.colouring = Colouring::Mean;
  ASSERT_TRUE(ImportPicture(mean, error, &meanStats)) << error;
  EXPECT_GT(flatStats.fillMatch, meanStats.fillMatch) << "flat keeps more pixels in their own colour";

  ImportOptions two = Options("shapes.svg", 40);
  two.mesh.colours = 2;
  const auto capped = ImportPicture(two, error);
  ASSERT_TRUE(capped) << error;
  EXPECT_EQ(ColoursOf(*capped).size(), 2u);
}

// A square and a triangle on a clear ground: at about 20 triangles shape mode puts a vertex on
// each of the seven corners and keeps nearly every pixel in its own colour.
TEST(ShapeMode, PutsVerticesOnTheCornersOfShapes) {
  std::string error;
  ImportOptions options = Options("corners.svg", 20);
  options.mesh.shapes = true;
  ImportStats stats;
  const auto preset = ImportPicture(options, error, &stats);
  ASSERT_TRUE(preset) << error;
  EXPECT_TRUE(CheckPreset(*preset).passed);
  EXPECT_GT(stats.fillMatch, 0.97);
  // The picture's bounds (10..95 across, 10..90 down) fill [-0.9, 0.9] on the longer side.
  const double scale = 1.8 / 85, cx = 52.5, cy = 50;
  const Point corners[] = {{10, 10}, {50, 10}, {50, 50}, {10, 50}, {55, 90}, {95, 90}, {75, 50}};
  for (const Point& corner : corners) {
    double nearest = 1e9;
    for (const auto& v : preset->vertices) {
      nearest = std::min(nearest, std::hypot(v.position.x - (corner.x - cx) * scale, v.position.y - (cy - corner.y) * scale));
    }
    EXPECT_LT(nearest, 1.5 * scale) << corner.x << "," << corner.y;
  }
}

TEST(Segments, ComeInTheNumberAskedOrSizedByTheirFramingZoom) {
  std::string error;
  for (int wanted : {1, 3, 6}) {
    ImportOptions options = Options("shapes.svg", 300);
    options.preset.segments = wanted;
    const auto preset = ImportPicture(options, error);
    ASSERT_TRUE(preset) << error;
    EXPECT_EQ(preset->SegmentsCount(), wanted);
  }
  // By default as few segments as keep every marker apart where the board frames it.
  const auto automatic = ImportPicture(Options("shapes.svg", 1500), error);
  ASSERT_TRUE(automatic) << error;
  EXPECT_GT(automatic->SegmentsCount(), 1);
  EXPECT_TRUE(FramingOverlaps(*automatic).empty());
  const CheckReport report = CheckPreset(*automatic);
  EXPECT_TRUE(report.passed) << report.reason;
  ImportOptions one = Options("shapes.svg", 1500);
  one.preset.segments = 1;
  const auto crowded = ImportPicture(one, error);
  ASSERT_TRUE(crowded) << error;
  EXPECT_FALSE(FramingOverlaps(*crowded).empty()) << "one segment of 1500 is framed whole, markers crowd";
}

}  // namespace
}  // namespace plenora::levelimport

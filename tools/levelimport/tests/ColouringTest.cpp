#include <gtest/gtest.h>

#include "Colouring.h"
#include "Triangulation.h"

namespace plenora::levelimport {
namespace {

// Left half red, right half green, bottom quarter transparent.
Picture Fixture() {
  Picture picture(40, 40);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) picture.At(x, y) = x < 20 ? Rgba{1, 0, 0, 1} : Rgba{0, 1, 0, 1};
  }
  return picture;
}

TEST(MeasureTriangle, AveragesTheCoveredPixels) {
  const Picture picture = Fixture();
  struct Case {
    const char* name;
    Point a, b, c;
    float r, g;
    double opacity;
  };
  const Case cases[] = {
      {"inside red", {0, 0}, {20, 0}, {0, 20}, 1, 0, 1},
      {"half and half", {10, 0}, {30, 0}, {20, 20}, 0.5f, 0.5f, 1},
      {"over the clear part", {0, 30}, {40, 30}, {20, 40}, 0, 0, 0},
      {"smaller than a pixel takes the one under it", {25.1, 3.1}, {25.3, 3.1}, {25.2, 3.3}, 0, 1, 1},
  };
  for (const Case& c : cases) {
    const Coverage cover = MeasureTriangle(picture, c.a, c.b, c.c);
    EXPECT_NEAR(cover.opacity, c.opacity, 0.05) << c.name;
    if (c.opacity > 0) {
      EXPECT_NEAR(cover.color.r, c.r, 0.06) << c.name;
      EXPECT_NEAR(cover.color.g, c.g, 0.06) << c.name;
      EXPECT_EQ(cover.color.a, 1.0f) << c.name;
    }
  }
}

TEST(ColourMesh, DropsTransparentTrianglesAndRenumbersThePoints) {
  const Picture picture = Fixture();
  const std::vector<Point> points{{0, 0}, {40, 0}, {40, 30}, {0, 30}, {20, 40}};
  const std::vector<std::array<int, 3>> triangles{{0, 1, 2}, {0, 2, 3}, {3, 2, 4}};
  const Mesh mesh = ColourMesh(picture, points, triangles, 0.5);
  ASSERT_EQ(mesh.triangles.size(), 2u);  // the one hanging into the clear quarter goes
  EXPECT_EQ(mesh.points.size(), 4u);
  for (const auto& t : mesh.triangles) {
    for (int c : t.corners) EXPECT_LT(c, 4);
  }
}

TEST(DropBorderSlivers, TakesThinTrianglesOffTheRimOnly) {
  // A square split into two, with a flat sliver on its top side and one sliver inside that
  // has neighbours on all sides.
  Mesh mesh;
  mesh.points = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, -0.3}};
  mesh.triangles = {{{0, 1, 2}, {}}, {{0, 2, 3}, {}}, {{0, 4, 1}, {}}};
  DropBorderSlivers(mesh, 12);
  EXPECT_EQ(mesh.triangles.size(), 2u);
  EXPECT_EQ(mesh.points.size(), 4u);

  // A straight outline on the pixel grid: a fan of slivers between a bent chain and its chord,
  // each hidden behind the next, above good triangles that stay.
  Mesh fan;
  fan.points.push_back({0, 0});
  for (int i = 1; i <= 6; ++i) fan.points.push_back({10.0 * i, 0.02 * i * i});
  for (int i = 0; i <= 5; ++i) fan.points.push_back({10.0 * i + 4, -8});
  fan.triangles.push_back({{0, 1, 7}, {}});
  for (int i = 1; i <= 5; ++i) {
    fan.triangles.push_back({{i, i + 1, 7 + i}, {}});
    fan.triangles.push_back({{0, i, i + 1}, {}});
  }
  DropBorderSlivers(fan, 12);
  EXPECT_EQ(fan.triangles.size(), 6u) << "the whole fan goes, the triangles under it stay";

  Mesh inner;
  inner.points = {{0, 0}, {10, 0}, {5, 0.4}, {5, 8}, {5, -8}};
  inner.triangles = {{{0, 1, 2}, {}}, {{0, 2, 3}, {}}, {{2, 1, 3}, {}}, {{0, 4, 1}, {}}};
  DropBorderSlivers(inner, 12);
  EXPECT_EQ(inner.triangles.size(), 4u) << "removing the inner sliver would leave a hole";
}

TEST(Triangulate, GivesNonDegenerateCounterClockwiseTriangles) {
  // Collinear points along the frame must not become flat triangles.
  std::vector<Point> points;
  for (int i = 0; i <= 10; ++i) {
    points.push_back({i * 10.0, 0});
    points.push_back({i * 10.0, 100});
  }
  points.push_back({50, 50});
  const auto triangles = Triangulate(points);
  ASSERT_FALSE(triangles.empty());
  for (const auto& t : triangles) EXPECT_GT(Orientation(points[t[0]], points[t[1]], points[t[2]]), 0);
}

}  // namespace
}  // namespace plenora::levelimport

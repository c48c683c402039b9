/*
 * Checks edge detection and point sampling on small painted pictures whose edges are known to the
 * pixel. The EdgeField tests query single pixel corners. The sampling tests share one picture and
 * its edge field, reseed the random generator for each run, and look at spacing, placement and
 * repeatability.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Sampling.h"
#include "engine/random/Random.h"

namespace plenora::levelimport {
namespace {

const Rgba kRed{1, 0, 0, 1};
const Rgba kBlue{0, 0, 1, 1};

// Red on the left of column `split`, blue from it on; fully opaque.
Picture TwoColours(int width, int height, int split) {
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.At(x, y) = x < split ? kRed : kBlue;
  }
  return picture;
}

TEST(EdgeField, FindsColourChangesAndTheOutlineOnPixelCorners) {
  const Picture picture = TwoColours(10, 4, 5);
  const EdgeField edges(picture, 0.1f);
  // The field lives on pixel corners, so 10 by 4 pixels give 11 by 5 entries.
  ASSERT_EQ(edges.Width(), 11);
  ASSERT_EQ(edges.Height(), 5);
  EXPECT_TRUE(edges.IsEdge(5, 2));   // between the colours
  EXPECT_FALSE(edges.IsEdge(3, 2));  // inside the red
  EXPECT_TRUE(edges.IsEdge(0, 2));   // the opaque frame against the outside
  EXPECT_TRUE(edges.IsEdge(10, 0));
  // The colour change at x 5 and the frame above and below are each 2 away, the left frame 3.
  EXPECT_FLOAT_EQ(edges.Distance(3, 2), 2);
  // The frame's corner is a corner; the middle of a straight edge is not.
  EXPECT_GE(edges.Cornerness(0, 0), edges.Strength(0, 0) * 0.75f);
  EXPECT_LT(edges.Cornerness(5, 2), edges.Strength(5, 2) * 0.75f);
}

TEST(EdgeField, IgnoresChangesBelowTheThresholdAndInsideTransparency) {
  Picture picture = TwoColours(10, 4, 5);
  // Red differs by 0.05 from its neighbours, half the threshold of 0.1.
  for (int y = 0; y < 4; ++y) picture.At(2, y) = {0.95f, 0, 0, 1};  // a faint stripe
  for (int y = 0; y < 4; ++y) {
    for (int x = 7; x < 10; ++x) picture.At(x, y) = {float(x % 2), 1, 0, 0.2f};  // nearly clear
  }
  const EdgeField edges(picture, 0.1f);
  EXPECT_FALSE(edges.IsEdge(2, 2));
  // Corner 9 lies between columns 8 and 9, whose red jumps from 0 to 1, but at opacity 0.2.
  EXPECT_FALSE(edges.Touches(9, 2));
}

class SamplePointsTest : public ::testing::Test {
 protected:
  // A red disc with a blue square inside, on transparency.
  static Picture Disc() {
    Picture picture(120, 100);
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 120; ++x) {
        // Half a pixel is added to measure from the pixel's centre.
        const double dx = x + 0.5 - 60, dy = y + 0.5 - 50;
        if (dx * dx + dy * dy > 45 * 45) continue;
        const bool inSquare = x >= 50 && x < 70 && y >= 40 && y < 60;
        picture.At(x, y) = inSquare ? kBlue : kRed;
      }
    }
    return picture;
  }
  std::vector<Point> Sample(std::uint64_t seed, double spacing) {
    // The generator is shared by the whole process, so without a seed here the points would depend
    // on what ran before.
    engine::Random::Seed(seed);
    SamplingSettings settings;
    settings.minSpacing = spacing;
    return SamplePoints(picture_, edges_, settings);
  }
  // Must stay declared before edges_, which is built from it.
  Picture picture_ = Disc();
  EdgeField edges_{picture_, 0.1f};
};

TEST_F(SamplePointsTest, KeepsTheSpacingAndStaysOnThePicture) {
  const auto points = Sample(7, 6);
  ASSERT_GT(points.size(), 30u);
  for (size_t i = 0; i < points.size(); ++i) {
    for (size_t j = i + 1; j < points.size(); ++j) {
      // The small allowance is for rounding in the distance.
      ASSERT_GE(std::hypot(points[i].x - points[j].x, points[i].y - points[j].y), 6 - 1e-9);
    }
    const double dx = points[i].x - 60, dy = points[i].y - 50;
    // A pixel belongs to the disc if its centre is within 45, and its corners reach up to 0.71
    // further.
    EXPECT_LE(std::hypot(dx, dy), 46.5) << "a vertex outside the disc";
  }
}

TEST_F(SamplePointsTest, PutsTheCornersOfShapesAndDenserPointsOnEdges) {
  const auto points = Sample(7, 6);
  auto has = [&](double x, double y) {
    for (const Point& p : points) {
      // Exact comparison is meant: the square covers columns 50 to 69 and rows 40 to 59, so its
      // corners are whole numbers.
      if (p.x == x && p.y == y) return true;
    }
    return false;
  };
  EXPECT_TRUE(has(50, 40) && has(70, 40) && has(50, 60) && has(70, 60)) << "square corners";
  int onSquareSide = 0;
  for (const Point& p : points) onSquareSide += p.x == 50 && p.y > 40 && p.y < 60;
  // The side is 20 long with a point at both ends, so a spacing of 6 leaves room for two more at
  // most; the side has to be full.
  EXPECT_GE(onSquareSide, 2);
}

TEST_F(SamplePointsTest, IsDeterministicForASeed) {
  const auto a = Sample(3, 5), b = Sample(3, 5), c = Sample(4, 5);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(a[i].x == b[i].x && a[i].y == b[i].y);
  // Two seeds may give equally many points, so the positions are compared when the counts agree.
  bool differs = a.size() != c.size();
  for (size_t i = 0; !differs && i < a.size(); ++i) differs = a[i].x != c[i].x || a[i].y != c[i].y;
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace plenora::levelimport

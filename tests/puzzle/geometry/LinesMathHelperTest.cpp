/*
 * Pins down when two line segments count as crossing and which point is then reported, and checks
 * one unit conversion. A table of named cases gives the answer and the point that must be left
 * behind, and a second test feeds random segments in several orders and wants the same answer each
 * time. Touching at an end is a crossing; overlapping along a common line, running parallel or
 * containing a NaN is not.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "puzzle/geometry/LinesMathHelper.h"
#include "puzzle/geometry/MeasurementsConverter.h"

using namespace plenora;

namespace {

struct CrossingCase {
  const char* name;
  Vector2 a1, a2, b1, b2;
  bool crossing;
  Vector2 at;
};

class Crossings : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(Crossings, Answer) {
  const auto& c = GetParam();
  // Starts away from every expected point, so a miss passes only when the call itself writes 0,0.
  Vector2 at{9, 9};
  EXPECT_EQ(LinesMathHelper::AreLinesIntersecting(c.a1, c.a2, c.b1, c.b2, at), c.crossing);
  EXPECT_FLOAT_EQ(at.x, c.at.x);
  EXPECT_FLOAT_EQ(at.y, c.at.y);
}

INSTANTIATE_TEST_SUITE_P(
    LinesMathHelper, Crossings,
    ::testing::Values(CrossingCase{"Cross", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
                      CrossingCase{"SharedEnd", {0, 0}, {1, 1}, {1, 1}, {2, 0}, true, {1, 1}},
                      CrossingCase{"EndOnTheOther", {0, 0}, {2, 0}, {1, 0}, {1, 3}, true, {1, 0}},
                      CrossingCase{"WouldCrossPastAnEnd", {0, 0}, {1, 1}, {0, 4}, {4, 0}, false, {0, 0}},
                      CrossingCase{"WouldCrossBeforeAStart", {3, 3}, {4, 4}, {0, 2}, {2, 0}, false, {0, 0}},
                      CrossingCase{"CollinearOverlap", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false, {0, 0}},
                      CrossingCase{"ParallelApart", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {0, 0}},
                      CrossingCase{"PointSegment", {1, 1}, {1, 1}, {0, 0}, {2, 2}, false, {0, 0}},
                      // Collinear in decimals, not quite in floats: the plain formula saw a crossing.
                      CrossingCase{"RoundedCollinearApart", {0.6f, -0.5f}, {1, -1}, {-0.6f, 1}, {0.2f, 0}, false, {0, 0}},
                      CrossingCase{"RoundedCollinearOverlap", {0.1f, 0.3f}, {0.7f, 2.1f}, {0.3f, 0.9f}, {0.9f, 2.7f}, false, {0, 0}},
                      // A line through a vertex whose position is rounded still touches it.
                      CrossingCase{"RoundedThroughAnEnd", {0, 0}, {0.3f, 0.9f}, {0.1f, 0.3f}, {1, 0.3f}, true, {0.1f, 0.3f}},
                      CrossingCase{"NotANumber", {0, 0}, {2, 2}, {0, 2}, {2, NAN}, false, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every order of the two segments and of their ends gives the same answer, also for lines built
// on common lines, where the rounding of one order could differ from another's.
TEST(LinesMathHelper, AnswerDoesNotDependOnOrder) {
  std::mt19937 random(7);
  // Only 13 by 13 points are possible, so shared ends, common lines and segments of no length turn
  // up by chance.
  std::uniform_int_distribution<int> grid(-6, 6);
  int crossings = 0;
  for (int i = 0; i < 20000; ++i) {
    const auto point = [&] { return Vector2{grid(random) * 0.1f, grid(random) * 0.1f}; };
    const Vector2 a = point(), b = point(), c = point(), d = point();
    Vector2 at;
    const bool answer = LinesMathHelper::AreLinesIntersecting(a, b, c, d, at);
    crossings += answer;
    // Swaps the ends of the first segment, those of the second, the two segments, then segments
    // and ends together.
    for (const auto& [p, q, r, s] : {std::array{b, a, c, d}, std::array{a, b, d, c}, std::array{c, d, a, b},
                                     std::array{d, c, b, a}}) {
      ASSERT_EQ(LinesMathHelper::AreLinesIntersecting(p, q, r, s, at), answer)
          << a.x << "," << a.y << " " << b.x << "," << b.y << " " << c.x << "," << c.y << " " << d.x << "," << d.y;
    }
  }
  // More than a tenth of the 20000 pairs must cross; otherwise a helper that keeps answering false
  // would pass.
  EXPECT_GT(crossings, 2000);
}

TEST(MeasurementsConverter, InchesToCentimeters) {
  EXPECT_FLOAT_EQ(MeasurementsConverter::InchesToCentimeters(2.0f), 5.08f);
}

}  // namespace

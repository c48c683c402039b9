/*
 * Checks the segment crossing test over a table of cases, and the inch conversion.
 */
#include <gtest/gtest.h>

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
  // Starts at a value no case expects, so a miss passes only if the call itself sets the point to
  // {0, 0}.
  Vector2 at{9, 9};
  EXPECT_EQ(LinesMathHelper::AreLinesIntersecting(c.a1, c.a2, c.b1, c.b2, at), c.crossing);
  EXPECT_FLOAT_EQ(at.x, c.at.x);
  EXPECT_FLOAT_EQ(at.y, c.at.y);
}

// Touching ends count as crossing, a collinear overlap does not. In WouldCrossPastAnEnd the full
// lines meet at {2, 2}, but a ends at {1, 1}; in WouldCrossBeforeAStart they meet at {1, 1}, but a
// starts at {3, 3}. The case name becomes part of the test's name, so it must be unique and hold
// no spaces.
INSTANTIATE_TEST_SUITE_P(
    LinesMathHelper, Crossings,
    ::testing::Values(CrossingCase{"Cross", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
                      CrossingCase{"SharedEnd", {0, 0}, {1, 1}, {1, 1}, {2, 0}, true, {1, 1}},
                      CrossingCase{"EndOnTheOther", {0, 0}, {2, 0}, {1, 0}, {1, 3}, true, {1, 0}},
                      CrossingCase{"WouldCrossPastAnEnd", {0, 0}, {1, 1}, {0, 4}, {4, 0}, false, {0, 0}},
                      CrossingCase{"WouldCrossBeforeAStart", {3, 3}, {4, 4}, {0, 2}, {2, 0}, false, {0, 0}},
                      CrossingCase{"CollinearOverlap", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false, {0, 0}},
                      CrossingCase{"ParallelApart", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {0, 0}},
                      CrossingCase{"PointSegment", {1, 1}, {1, 1}, {0, 0}, {2, 2}, false, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeasurementsConverter, InchesToCentimeters) {
  EXPECT_FLOAT_EQ(MeasurementsConverter::InchesToCentimeters(2.0f), 5.08f);
}

}  // namespace

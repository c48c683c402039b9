/*
 * Checks that ClampedInt drops the fraction toward zero, stops at the ends of int, infinities
 * included, and turns NaN into 0.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/ClampedInt.h"

using plenora::engine::ClampedInt;

TEST(ClampedInt, EndsOfTheRangeAndNaN) {
  EXPECT_EQ(ClampedInt(22.0), 22);
  EXPECT_EQ(ClampedInt(-3.7), -3);
  EXPECT_EQ(ClampedInt(1e30), INT_MAX);
  EXPECT_EQ(ClampedInt(-1e30), INT_MIN);
  EXPECT_EQ(ClampedInt(INFINITY), INT_MAX);
  EXPECT_EQ(ClampedInt(NAN), 0);
  EXPECT_EQ(ClampedInt(2147483647.5), INT_MAX);
}

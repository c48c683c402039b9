/*
 * Checks that JSON numbers are read just into types that can hold them. Text is parsed and passed
 * to ReadValue through Reads, which turns a refusal into false; the last test asks the range rule
 * about doubles directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/json/CheckedJson.h"

using namespace plenora::engine;

namespace {

// Only type_error counts as a refusal. Malformed text throws a parse_error, which is not caught
// here and fails the test.
template <class T>
bool Reads(const char* text, T& value) {
  try {
    checked_json::ReadValue(nlohmann::json::parse(text), value);
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

TEST(CheckedJson, IntegersTakeOnlyWholeNumbersTheyHold) {
  // The parser makes a float of a number with a point or exponent, so "3.0" is refused although it
  // is whole. 18446744073709551615 still parses as an unsigned integer and is refused for its
  // size.
  const struct {
    const char* text;
    bool fits;
    std::int32_t value;
  } cases[] = {{"7", true, 7},          {"-2147483648", true, INT32_MIN}, {"2147483647", true, INT32_MAX},
               {"2147483648", false, 0}, {"-2147483649", false, 0},       {"5.5", false, 0},
               {"3.0", false, 0},        {"1e30", false, 0},              {"18446744073709551615", false, 0},
               {"\"7\"", false, 0},      {"true", false, 0},              {"null", false, 0}};
  for (const auto& c : cases) {
    std::int32_t value = 0;
    EXPECT_EQ(Reads(c.text, value), c.fits) << c.text;
    if (c.fits) EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(CheckedJson, FloatsTakeFiniteNumbersInRange) {
  float value = 0;
  EXPECT_TRUE(Reads("0.25", value));
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_TRUE(Reads("12", value));
  EXPECT_FALSE(Reads("1e300", value));
  EXPECT_FALSE(Reads("\"1\"", value));
}

TEST(CheckedJson, ListsAndMapsCheckEveryElement) {
  std::vector<std::int32_t> list;
  EXPECT_TRUE(Reads("[1, 2, 3]", list));
  EXPECT_EQ(list, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_FALSE(Reads("[12111121111.3]", list));
  // One element out of range refuses the whole list.
  EXPECT_FALSE(Reads("[1, 2147483648]", list));
  std::map<std::string, std::vector<std::int64_t>> map;
  EXPECT_TRUE(Reads(R"({"a": [9007199254740993]})", map));
  EXPECT_FALSE(Reads(R"({"a": [1e19]})", map));
}

TEST(CheckedJson, WholeNumbersInDoubles) {
  EXPECT_TRUE(checked_json::FitsWholeNumber<std::int32_t>(-2147483648.0));
  EXPECT_TRUE(checked_json::FitsWholeNumber<std::int32_t>(2147483647.0));
  EXPECT_FALSE(checked_json::FitsWholeNumber<std::int32_t>(2147483648.0));
  // This is 2^63, one above the largest int64. That largest value itself rounds to 2^63 as a
  // double, so a plain "not greater than the maximum" would let it pass. -2^63 is exact and fits.
  EXPECT_FALSE(checked_json::FitsWholeNumber<std::int64_t>(9223372036854775808.0));
  EXPECT_TRUE(checked_json::FitsWholeNumber<std::int64_t>(-9223372036854775808.0));
  EXPECT_FALSE(checked_json::FitsWholeNumber<std::int32_t>(0.5));
  EXPECT_FALSE(checked_json::FitsWholeNumber<std::int32_t>(NAN));
}

}  // namespace

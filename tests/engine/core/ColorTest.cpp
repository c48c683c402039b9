/*
 * Checks that hex colours parse to the right channel values, are written back unchanged, and that
 * unreadable text is reported without spoiling the caller's value.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/log/Log.h"

namespace plenora::engine {
namespace {

TEST(ColorTest, ReadsHexAndWritesItBack) {
  struct Case {
    const char* text;
    Color expected;
  };
  // Each pair of digits is a byte divided by 255, so 80 gives 128 / 255. The leading # may be left
  // out, and six digits mean an alpha of 1.
  const Case cases[] = {
      {"#FF8000", {1, 128 / 255.0f, 0, 1}},
      {"ff8000", {1, 128 / 255.0f, 0, 1}},
      {"#00000080", {0, 0, 0, 128 / 255.0f}},
      {"#aBcDeF", {0xAB / 255.0f, 0xCD / 255.0f, 0xEF / 255.0f, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Color parsed;
    ASSERT_TRUE(Color::TryParseHex(c.text, parsed));
    EXPECT_EQ(parsed, c.expected);
  }
  // Alpha is written only where it is needed: the opaque colour comes back with six digits, the
  // other with eight.
  EXPECT_EQ(Color::FromHex("#FF8000").ToHex(), "#FF8000");
  EXPECT_EQ(Color::FromHex("#12345678").ToHex(), "#12345678");
}

TEST(ColorTest, BadHexIsLoggedAndFallsBackToWhite) {
  LogCapture log;
  for (const char* bad : {"", "#", "#12345", "#1234567", "#GG0000", "red", "#FF0000FF00"}) {
    SCOPED_TRACE(bad);
    Color untouched{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_FALSE(Color::TryParseHex(bad, untouched));
    // A failed parse leaves the output alone, so a caller can put its default there first.
    EXPECT_EQ(untouched, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(Color::FromHex(bad), Color::White());
  }
  EXPECT_TRUE(log.Contains("cannot read \"#GG0000\""));
}

}  // namespace
}  // namespace plenora::engine

/*
 * Checks how ParseOptions turns an argument list into either a set of options or a message with an
 * exit code. Good input is compared field by field; bad input must leave the options empty and
 * explain itself. Help also leaves them empty but exits with 0, so a caller has to look at the
 * exit code to tell the two apart.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

using plenora::ParseOptions;

TEST(Options, ReadsEveryOption) {
  auto r = ParseOptions({"--data-dir", "d", "--window", "800x600", "--fullscreen", "--headless", "--frames", "30",
                         "--fixed-dt", "0.02", "--seed", "7", "--level", "cat", "--autoplay", "--screenshot", "s.png",
                         "--remote-config-url", "http://127.0.0.1:1/x", "--log", "l.txt", "--tab", "daily"});
  ASSERT_TRUE(r.options);
  const auto& o = *r.options;
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.windowWidth, 800);
  EXPECT_EQ(o.windowHeight, 600);
  EXPECT_TRUE(o.fullscreen && o.headless && o.autoplay);
  EXPECT_EQ(o.frames, 30);
  EXPECT_DOUBLE_EQ(o.fixedDt, 0.02);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.level, "cat");
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_EQ(o.remoteConfigUrl, "http://127.0.0.1:1/x");
  EXPECT_EQ(o.logFile, "l.txt");
  EXPECT_TRUE(o.dailyTab);
}

// With no explicit frame time, a headless run gets 1/60 of a second. The seed stays unset rather
// than becoming 0, so a caller can tell that none was given.
TEST(Options, HeadlessDefaultsToAFixedFrameTime) {
  auto r = ParseOptions({"--headless"});
  ASSERT_TRUE(r.options);
  EXPECT_DOUBLE_EQ(r.options->fixedDt, 1.0 / 60.0);
  EXPECT_FALSE(r.options->seed);
}

TEST(Options, BadCommandLinesEndWithAMessage) {
  // The cases cover an unknown option, text or a negative where a count belongs, half a window
  // size, frame times that are out of range, not finite or followed by extra text, a missing
  // value, a stray word and an unknown tab.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"}, {"--frames", "ten"}, {"--frames", "-3"}, {"--window", "big"},
      {"--window", "800x"}, {"--fixed-dt", "5"}, {"--fixed-dt", "nan"}, {"--fixed-dt", "-inf"},
      {"--fixed-dt", "0.1x"}, {"--seed"}, {"stray"}, {"--tab", "shop"}};
  for (const auto& args : bad) {
    auto r = ParseOptions(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_NE(r.exitCode, 0) << args[0];
    EXPECT_NE(r.message.find("plenora:"), std::string::npos) << r.message;
  }
}

TEST(Options, HelpListsTheOptionsAndEndsCleanly) {
  auto r = ParseOptions({"--help"});
  EXPECT_FALSE(r.options);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.message.find("--remote-config-url"), std::string::npos);
  EXPECT_NE(r.message.find("(0: no limit)"), std::string::npos);
}

// Both ends of the range are included: 0 and 1 are accepted, while 5 is among the bad command
// lines above.
TEST(Options, FrameTimesFromZeroToOneAreTaken) {
  for (const char* dt : {"0", "0.0333", "1"}) {
    auto r = ParseOptions({"--fixed-dt", dt});
    ASSERT_TRUE(r.options) << dt << ": " << r.message;
    EXPECT_DOUBLE_EQ(r.options->fixedDt, std::stod(dt));
  }
}

TEST(Options, NowStartsTheGameClockAndABadOneEndsWithCode2) {
  auto r = ParseOptions({"--now", "2027-01-03T09:05:07"});
  ASSERT_TRUE(r.options && r.options->now);
  EXPECT_EQ(plenora::engine::FormatLocalDateTime(*r.options->now), "2027-01-03T09:05:07");
  // Each string breaks the format or the calendar in one way: no time, 30 February, a space for
  // the T, hour 24, a one-digit month, a zone suffix, and nothing at all.
  for (const char* bad : {"2027-01-03", "2027-02-30T10:00:00", "2027-01-03 09:05:07", "2027-01-03T24:00:00",
                          "2027-1-03T09:05:07", "2027-01-03T09:05:07Z", ""}) {
    auto b = ParseOptions({"--now", std::string(bad)});
    EXPECT_FALSE(b.options) << bad;
    EXPECT_EQ(b.exitCode, 2) << bad;
    EXPECT_NE(b.message.find("--now takes a local date and time as YYYY-MM-DDTHH:MM:SS"), std::string::npos) << b.message;
  }
}

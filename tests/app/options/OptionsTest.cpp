/*
 * Checks the three outcomes of ParseOptions: a filled set of options, a refusal with a message and
 * a nonzero exit code, and the help text with exit code zero.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

using plenora::ParseOptions;

TEST(Options, ReadsEveryOption) {
  auto r = ParseOptions({"--data-dir", "d", "--window", "800x600", "--fullscreen", "--headless", "--frames", "30",
                         "--fixed-dt", "0.02", "--seed", "7", "--level", "cat", "--autoplay", "--screenshot", "s.png",
                         "--remote-config-url", "http://127.0.0.1:1/x", "--log", "l.txt"});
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
}

// The seed stays unset rather than zero, so a caller can tell a chosen seed from none.
TEST(Options, HeadlessDefaultsToAFixedFrameTime) {
  auto r = ParseOptions({"--headless"});
  ASSERT_TRUE(r.options);
  EXPECT_DOUBLE_EQ(r.options->fixedDt, 1.0 / 60.0);
  EXPECT_FALSE(r.options->seed);
}

// Covers an unknown option, numbers that do not parse or are negative, incomplete sizes, a missing
// value and a stray word. "--fixed-dt 5" is a proper number, so it has to be refused for its size.
TEST(Options, BadCommandLinesEndWithAMessage) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"}, {"--frames", "ten"}, {"--frames", "-3"}, {"--window", "big"},
      {"--window", "800x"}, {"--fixed-dt", "5"}, {"--seed"}, {"stray"}};
  for (const auto& args : bad) {
    auto r = ParseOptions(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_NE(r.exitCode, 0) << args[0];
    EXPECT_NE(r.message.find("plenora:"), std::string::npos) << r.message;
  }
}

// Help gives no options either, so only the exit code tells it from a bad command line.
TEST(Options, HelpListsTheOptionsAndEndsCleanly) {
  auto r = ParseOptions({"--help"});
  EXPECT_FALSE(r.options);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.message.find("--remote-config-url"), std::string::npos);
}

/*
 * Sends two lines through Log while a file and a capture are both listening, then compares what
 * each received: the file's lines carry a time in brackets, the captured ones do not.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>

#include "engine/log/Log.h"

using namespace plenora::engine;

TEST(Log, FileLinesStartWithTheSecondsSinceStartAndSinksGetThePlainLine) {
  const auto path = std::filesystem::temp_directory_path() / ("plenora-log-" + std::to_string(::getpid()) + ".log");
  std::filesystem::remove(path);
  ASSERT_TRUE(Log::OpenFile(path.string()));
  LogCapture capture;
  Log::Info("first");
  Log::Warning("second");
  // Closed before reading, so that both lines are in the file.
  Log::CloseFile();
  std::ifstream in(path);
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  // Spaces may pad the seconds; stod skips them below, once substr has dropped the bracket.
  EXPECT_TRUE(std::regex_match(first, std::regex(R"(\[ *\d+\.\d{3}\] first)"))) << first;
  EXPECT_TRUE(std::regex_match(second, std::regex(R"(\[ *\d+\.\d{3}\] WARN second)"))) << second;
  // Later lines never carry an earlier time.
  EXPECT_LE(std::stod(first.substr(1)), std::stod(second.substr(1)));
  EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"first", "WARN second"}));
  std::filesystem::remove(path);
}

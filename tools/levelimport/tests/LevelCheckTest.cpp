/*
 * Builds tiny levels as JSON text, reads them into presets and checks that CheckPreset passes a
 * playable one and gives the expected reason for the others. Triangles fills in the segment
 * numbers, Square joins vertices, triangles and segment bounds into one document, and Read parses
 * it. Several cases start from the same square and change one piece of its text with Replace, so
 * the constants and the search strings must change together. The last test runs CheckPresetFile on
 * paths in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "LevelCheck.h"
#include "puzzle/model/preset/PuzzlePresetReader.h"

namespace plenora::levelimport {
namespace {

// A unit square of two triangles (0-1-2, 0-2-3), each in `segments` as given; the required
// lines follow from the triangles unless `required` overrides them.
std::string Square(const char* segmentsOfTriangles, const char* required, int segmentCount) {
  std::string bounds;
  for (int s = 0; s < segmentCount; ++s) bounds += std::string(s ? "," : "") + R"({"x":0,"y":0,"z":2,"w":2})";
  return std::string(R"({"vertices":[)") + required + R"(],"triangles":[)" + segmentsOfTriangles +
         R"(],"segmentsBounds":[)" + bounds + "]}";
}

// A failed read is recorded but not fatal: the caller gets an empty preset and goes on, so the
// read error is the first failure to look at.
PuzzlePreset Read(const std::string& json) {
  PuzzlePresetReadResult read = PuzzlePresetReader::TryRead(json);
  EXPECT_TRUE(read.preset) << read.error;
  return read.preset ? *read.preset : PuzzlePreset{};
}

constexpr const char* kTwoTriangles =
    R"({"A":{"index":0},"B":{"index":1},"C":{"index":2},"segmentIndex":%0},)"
    R"({"A":{"index":0},"B":{"index":2},"C":{"index":3},"segmentIndex":%1})";

// Changes the first match only. If `from` is not in the text, find returns npos and replace throws
// std::out_of_range, so a stale pattern cannot quietly leave a case unchanged.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

std::string Triangles(int first, int second) {
  std::string text = kTwoTriangles;
  text.replace(text.find("%0"), 2, std::to_string(first));
  text.replace(text.find("%1"), 2, std::to_string(second));
  return text;
}

// Vertices of the unit square with every side of both triangles required in segment 0.
constexpr const char* kOneSegment =
    R"({"index":0,"position":{"x":-1,"y":-1},"requiredConnections":[{"list":[1,2,3]}]},)"
    R"({"index":1,"position":{"x":1,"y":-1},"requiredConnections":[{"list":[0,2]}]},)"
    R"({"index":2,"position":{"x":1,"y":1},"requiredConnections":[{"list":[0,1,3]}]},)"
    R"({"index":3,"position":{"x":-1,"y":1},"requiredConnections":[{"list":[0,2]}]})";

TEST(CheckPreset, SolvesASoundLevel) {
  const CheckReport report = CheckPreset(Read(Square(Triangles(0, 0).c_str(), kOneSegment, 1)));
  EXPECT_TRUE(report.passed) << report.reason;
  EXPECT_EQ(report.triangles, 2);
  EXPECT_EQ(report.segments, 1);
}

TEST(CheckPreset, TellsWhyALevelCannotBePlayed) {
  // Vertex 3 moved past side 1-2: the required lines 0-3 and 1-2 cross.
  const std::string folded = Replace(kOneSegment, R"("x":-1,"y":1)", R"("x":2,"y":0.5)");
  const struct {
    const char* name;
    std::string json;
    const char* reason;
  } cases[] = {
      {"crossing lines", Square(Triangles(0, 0).c_str(), folded.c_str(), 1), "the required lines 1-2 and 0-3 cross"},
      {"segments that never open", Square(Triangles(0, 0).c_str(), kOneSegment, 3), "later segments never open"},
      {"markers that overlap at full zoom",
       Replace(Square(Triangles(0, 0).c_str(), Replace(kOneSegment, R"("x":-1,"y":1)", R"("x":-0.98,"y":-0.9)").c_str(), 1),
               R"("segmentsBounds")", R"("maxZoom":1,"segmentsBounds")"),
       "vertices 0 and 3 are 53.0 canvas units apart"},
      {"markers apart at full zoom that overlap where the board frames their segment",
       Square(Triangles(0, 0).c_str(), Replace(kOneSegment, R"("x":-1,"y":1)", R"("x":-0.98,"y":-0.9)").c_str(), 1),
       "segment 0: vertices 0 and 3 are 53.0 canvas units apart when the board frames it (zoom 1.00)"},
  };
  for (const auto& c : cases) {
    const CheckReport report = CheckPreset(Read(c.json));
    EXPECT_FALSE(report.passed) << c.name;
    EXPECT_NE(report.reason.find(c.reason), std::string::npos) << c.name << ": " << report.reason;
  }
  // Levels made before segments were sized by their framing get the overlap reported, not refused.
  const CheckReport older = CheckPreset(Read(cases[std::size(cases) - 1].json), true);
  // The index above takes the last case, so the framing case has to stay at the end of the list.
  EXPECT_TRUE(older.passed) << older.reason;
  EXPECT_EQ(older.framingOverlaps, 1);
}

TEST(CheckPreset, RefusesWhatTheValidatorRefuses) {
  // Side 2-3 of the second triangle is not required: it could never fill.
  const std::string missing = Replace(kOneSegment, "[0,1,3]", "[0,1]");
  // Parsed with FromJson because Read would fail the test itself if TryRead gave back no preset.
  PuzzlePreset preset = PuzzlePresetReader::FromJson(nlohmann::json::parse(Square(Triangles(0, 0).c_str(), missing.c_str(), 1)));
  const CheckReport report = CheckPreset(preset);
  EXPECT_FALSE(report.passed);
  EXPECT_FALSE(report.reason.empty());
}

TEST(CheckPresetFile, ReportsUnreadableFiles) {
  const auto folder = std::filesystem::temp_directory_path() / ("plenora-levelcheck-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const auto broken = folder / "broken.json";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // check reads it.
  std::ofstream(broken) << R"({"vertices": [ {"index": "zero"} )";
  for (const auto& path : {folder / "missing.json", broken}) {
    const CheckReport report = CheckPresetFile(path.string());
    EXPECT_FALSE(report.passed) << path;
    EXPECT_FALSE(report.reason.empty()) << path;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace plenora::levelimport

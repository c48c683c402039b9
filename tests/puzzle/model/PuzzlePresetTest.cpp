/*
 * Covers the way of a picture's data from JSON text to a checked preset, along with the line ids
 * and vertex edits it is built from. A generated picture is written and read back, and a small
 * valid one is damaged in various ways to see that reading refuses it and says why. TryRead
 * returns the reason as text, while Read sends it to the log together with the source name.
 * Generated pictures must also pass the validator and a geometric check.
 */
#include <gtest/gtest.h>

#include <string>

#include "PuzzleFixtures.h"
#include "engine/log/Log.h"
#include "puzzle/model/preset/PuzzlePresetGenerator.h"
#include "puzzle/model/preset/PuzzlePresetValidator.h"

using namespace plenora;
using namespace plenora::testing;
using nlohmann::json;

namespace {

TEST(PuzzleConnection, IdKeepsTheLowByteOfTheSmallerIndex) {
  // The id is the larger index times 65536 plus the low byte of the smaller one, whichever comes
  // first.
  EXPECT_EQ(PuzzleConnection::GetID(3, 300), 300 * 65536 + 3);
  EXPECT_EQ(PuzzleConnection::GetID(300, 3), 300 * 65536 + 3);
  // 300 is 256 + 44, so its low byte is 44 and both pairs get the id 400 * 65536 + 44.
  EXPECT_EQ(PuzzleConnection::GetID(400, 44), PuzzleConnection::GetID(400, 300));
  EXPECT_EQ(PuzzleConnection(5, 9).GetOther(9), 5);
  EXPECT_EQ(PuzzleConnection(5, 9).GetOther(4), -1);
  EXPECT_EQ(PuzzleConnection().ID(), -1);
  // Same id, different lines: compared and hashed by their pair.
  EXPECT_NE(PuzzleConnection(400, 44), PuzzleConnection(400, 300));
  EXPECT_EQ(PuzzleConnection(44, 400), PuzzleConnection(400, 44));
  // The first and third entries are one line given both ways round, so the hash must not depend on
  // the order of the ends.
  EXPECT_EQ(std::unordered_set<PuzzleConnection>({{400, 44}, {400, 300}, {44, 400}}).size(), 2u);
}

TEST(PuzzlePresetVertex, ImportEditsKeepTheEarliestSegment) {
  PuzzlePresetVertex v;
  v.TryAddConnection(7, 2);  // entries 0 and 1 are made empty
  ASSERT_EQ(v.requiredConnections.size(), 3u);
  v.TryAddConnection(7, 1);  // moves to segment 1, leaves segment 2
  v.TryAddConnection(7, 3);  // already required earlier: nothing
  v.TryAddConnection(8, 0);
  EXPECT_EQ(v.requiredConnections[0].list, std::vector<int>{8});
  EXPECT_EQ(v.requiredConnections[1].list, std::vector<int>{7});
  EXPECT_TRUE(v.requiredConnections[2].list.empty());
  EXPECT_EQ(v.TotalRequiredConnectionsCount(), 2);
  // The count runs from segment 0 up to the one asked for: 0 gives partner 8 alone, 99 gives 8 and
  // 7.
  EXPECT_EQ(v.GetRequiredConnectionsCount(0), 1);
  EXPECT_EQ(v.GetRequiredConnectionsCount(99), 2);  // past the end counts as empty
  // Segment 2 still has an entry, but an empty one, and segment 9 has none; neither counts as
  // belonging.
  EXPECT_FALSE(v.IsBelongsToSegment(2));
  EXPECT_FALSE(v.IsBelongsToSegment(9));
  v.RemoveRequiredConnection(7);
  EXPECT_FALSE(v.ContainsRequiredConnection(7));
}

TEST(PuzzlePreset, DerivedValues) {
  auto p = PresetJson();
  p.Vertices({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).Triangle({0, 1, 2}).Triangle({0, 2, 3, 2}).Segments(3);
  auto preset = p.Preset();
  // The first two numbers act as the centre and the last two as the size: the corner is 1 - 4 / 2
  // = -1 and 2 - 6 / 2 = -1.
  preset.totalBounds = {1, 2, 4, 6};
  EXPECT_EQ(preset.TotalRect(), (Rect{-1, -1, 4, 6}));
  EXPECT_EQ(preset.GetTrianglesCountInSegments(), (std::vector<int>{1, 0, 1}));
  // Vertices 0, 2 and 3 list entries up to segment 2 (empty ones made on the way); 1 only 0.
  EXPECT_EQ(preset.GetVerticesCountInSegments(), (std::vector<int>{4, 3, 3}));
}

TEST(PuzzlePresetReader, WriteThenReadGivesTheSamePicture) {
  auto preset = PuzzlePresetGenerator::Generate({.triangles = 60, .segments = 3, .jitter = 0.3f, .seed = 9});
  preset.connectionsOnAvailable.emplace_back(0, 1);
  preset.texture = "levels/x/texture.png";
  // One negative id and one wider than 32 bits: passing them through a 32-bit integer on the way
  // would lose the second.
  preset.meshesLocalIDs = {-5, 1LL << 40};
  const auto read = PuzzlePresetReader::TryRead(PuzzlePresetReader::Write(preset));
  // Has to stop the test on a refusal, since the lines below dereference the preset.
  ASSERT_TRUE(read.preset) << read.error;
  EXPECT_EQ(read.preset->vertices, preset.vertices);
  EXPECT_EQ(read.preset->triangles, preset.triangles);
  EXPECT_EQ(read.preset->connectionsOnAvailable, preset.connectionsOnAvailable);
  EXPECT_EQ(read.preset->connectionsOnAvailable[0].ID(), 65536);
  EXPECT_EQ(read.preset->segmentsBounds, preset.segmentsBounds);
  EXPECT_EQ(read.preset->texture, preset.texture);
  EXPECT_EQ(read.preset->meshesLocalIDs, preset.meshesLocalIDs);
}

TEST(PuzzlePresetReader, LeftOutFieldsKeepTheirDefaults) {
  auto j = Square().Json();
  for (auto key : {"maxZoom", "totalBounds", "isRealistic", "importType", "accuracyMultiplier", "texture"}) j.erase(key);
  j["triangles"][0].erase("color");
  // The larger index comes first here, and the computed id is still 1 * 65536 + 0.
  j["connectionsOnAvailable"] = json::array({{{"indexA", 1}, {"indexB", 0}}});  // id computed
  const auto read = PuzzlePresetReader::TryRead(j.dump());
  ASSERT_TRUE(read.preset) << read.error;
  EXPECT_EQ(read.preset->maxZoom, 4.0f);
  EXPECT_EQ(read.preset->importType, PuzzleImportType::SVG);
  EXPECT_EQ(read.preset->accuracyMultiplier, 1.0f);
  EXPECT_EQ(read.preset->triangles[0].color, PuzzleColor{});
  EXPECT_EQ(read.preset->connectionsOnAvailable[0].ID(), 65536);
}

struct BrokenCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*breakIt)(json&);
  const char* message;  // a fragment of the reason
};

class BrokenPresets : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenPresets, AreRefusedWithAReason) {
  json j = Square().Json();
  GetParam().breakIt(j);
  // A case that turns j into a string means raw text: dump would quote and escape it into valid
  // JSON and hide the damage.
  const auto read = PuzzlePresetReader::TryRead(j.is_string() ? j.get<std::string>() : j.dump());
  EXPECT_FALSE(read.preset);
  // Checking the words as well shows that the intended rule refused the preset, not some other
  // one.
  EXPECT_NE(read.error.find(GetParam().message), std::string::npos) << read.error;
}

// SideNotRequired copies the first triangle over the second and moves corner C to vertex 3, so the
// triangle needs side 1-3, which the square does not require. The value 1e300 serves two cases: it
// is finite as a double, but too large for an index and for a float position.
INSTANTIATE_TEST_SUITE_P(
    Reader, BrokenPresets,
    ::testing::Values(
        BrokenCase{"NotJson", [](json& j) { j = "{\"vertices\": [1,"; }, "not valid JSON"},
        BrokenCase{"NotAnObject", [](json& j) { j = json::array(); }, "preset must be an object"},
        BrokenCase{"TooDeep", [](json& j) { j = std::string(5000, '['); }, "nested deeper"},
        BrokenCase{"WrongType", [](json& j) { j["vertices"][1]["index"] = "one"; }, "vertices[1].index must be a number"},
        BrokenCase{"HugeIndex", [](json& j) { j["vertices"][1]["index"] = 1e300; }, "vertices[1].index must be a whole number"},
        BrokenCase{"FractionalIndex", [](json& j) { j["triangles"][0]["A"]["index"] = 0.5; }, "whole number"},
        BrokenCase{"IndexNotPosition", [](json& j) { j["vertices"][2]["index"] = 7; }, "vertex 2 has index 7"},
        BrokenCase{"PartnerOutOfRange", [](json& j) { j["vertices"][0]["requiredConnections"][0]["list"].push_back(9); },
                   "vertex 0 requires a line to 9, which is not a vertex"},
        BrokenCase{"Asymmetric", [](json& j) { j["vertices"][1]["requiredConnections"][0]["list"].push_back(3); },
                   "vertex 3 does not require it back"},
        BrokenCase{"PartnerTwice", [](json& j) { j["vertices"][1]["requiredConnections"][0]["list"].push_back(0); },
                   "more than once"},
        BrokenCase{"SegmentBeyondBounds", [](json& j) { j["triangles"][1]["segmentIndex"] = 1; }, "triangle 1 is in segment 1"},
        BrokenCase{"CornerOutOfRange", [](json& j) { j["triangles"][0]["C"]["index"] = -4; }, "corner -4"},
        BrokenCase{"RepeatedCorner", [](json& j) { j["triangles"][0]["C"]["index"] = 0; }, "repeats a corner"},
        BrokenCase{"SideNotRequired", [](json& j) { j["triangles"][1] = j["triangles"][0]; j["triangles"][1]["C"]["index"] = 3; },
                   "can never fill: its side 1-3"},
        BrokenCase{"NoTriangles", [](json& j) { j["triangles"] = json::array(); }, "no triangles"},
        BrokenCase{"NoSegments", [](json& j) { j["segmentsBounds"] = json::array(); }, "but the picture has 0 segments"},
        BrokenCase{"InfinitePosition", [](json& j) { j["vertices"][0]["position"]["x"] = 1e300; }, "vertex 0 has a position"},
        BrokenCase{"ZoomBelowOne", [](json& j) { j["maxZoom"] = 0.5; }, "maxZoom"},
        BrokenCase{"AutomaticSelfLine", [](json& j) { j["connectionsOnAvailable"] = {{{"indexA", 2}, {"indexB", 2}}}; },
                   "to itself"},
        BrokenCase{"AutomaticWrongId", [](json& j) { j["connectionsOnAvailable"] = {{{"indexA", 0}, {"indexB", 1}, {"id", 3}}}; },
                   "has id 3, expected 65536"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzlePresetReader, ReadLogsTheReasonAndTheSource) {
  engine::LogCapture log;
  // Byte 0x01 is a bare control character and 0xff never occurs in valid UTF-8, so this also
  // covers input that is not text at all.
  EXPECT_FALSE(PuzzlePresetReader::Read("\x01\xff garbage", "levels/cat/preset.json"));
  EXPECT_TRUE(log.Contains("levels/cat/preset.json"));
  EXPECT_TRUE(log.Contains("not valid JSON"));
}

TEST(PuzzlePresetGenerator, MakesValidPicturesOfTheAskedSize) {
  for (int triangles : {1, 2, 7, 200, 1001}) {
    // With 1 or 2 triangles there are fewer than the four segments asked for, and the preset must
    // still pass validation.
    const auto preset = PuzzlePresetGenerator::Generate({.triangles = triangles, .segments = 4, .seed = 3});
    EXPECT_EQ(static_cast<int>(preset.triangles.size()), triangles);
    EXPECT_EQ(PuzzlePresetValidator::Validate(preset), std::nullopt) << triangles;
  }
}

TEST(PuzzlePresetGenerator, StrongJitterNeverFoldsATriangleOverItsNeighbours) {
  // Benchmarks draw and solve such pictures: a folded triangle makes its lines cross.
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    const auto preset = PuzzlePresetGenerator::Generate({.triangles = 30000, .jitter = 0.3f, .seed = seed});
    int folded = 0;
    for (const auto& t : preset.triangles) {
      const Vector2 a = preset.vertices[static_cast<std::size_t>(t.A.index)].position;
      const Vector2 b = preset.vertices[static_cast<std::size_t>(t.B.index)].position;
      const Vector2 c = preset.vertices[static_cast<std::size_t>(t.C.index)].position;
      // Twice the signed area, positive when the corners run counterclockwise with y up: (0,0),
      // (1,0), (0,1) gives 1, and swapping the last two gives -1. Zero counts as folded too, so
      // flat triangles are caught as well.
      if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0) ++folded;
    }
    EXPECT_EQ(folded, 0) << "seed " << seed;
  }
}

}  // namespace

/*
 * Checks the compact binary form of a picture against the JSON form. Sample() fills a preset,
 * Write() turns it into bytes, and TryRead() must give the same preset back or refuse the bytes
 * with a reason. The damage tests break a good file at known offsets, so they depend on the layout
 * and on what Sample() holds. The last test compares the level files in the source tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/log/Log.h"
#include "puzzle/model/preset/PuzzlePresetBinary.h"
#include "puzzle/model/preset/PuzzlePresetGenerator.h"

using namespace plenora;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A picture that uses every field, including the ones only the import tool reads.
PuzzlePreset Sample() {
  // The fixed seed gives the same picture on each call, which tests that write and compare in
  // separate steps rely on.
  auto preset = PuzzlePresetGenerator::Generate({.triangles = 40, .segments = 3, .jitter = 0.3f, .seed = 4});
  // This is the single automatic line, and its record ends the file. AutomaticWrongId and
  // TriangleFlags count back from the end, so a second one here would shift what they hit.
  preset.connectionsOnAvailable.emplace_back(1, 0);
  preset.triangles[2].isOpensOnStart = true;
  preset.triangles[5].isOpensAfterNeighbour = true;
  preset.triangles[7].SetUVs({0.25f, 0.5f}, {1, 0}, {0, 1});
  preset.totalBounds = {0.5f, -0.25f, 2, 1.5f};
  preset.maxZoom = 3.9f;
  preset.isRealistic = true;
  preset.texture = "levels/x/texture.png";
  preset.importType = PuzzleImportType::Mesh;
  // The empty string checks that a length of zero survives; the ids below are negative and wider
  // than 32 bits, which a narrower field would spoil.
  preset.meshesGuids = {"a1", ""};
  preset.meshesLocalIDs = {-5, 1LL << 40};
  preset.textureGuid = "t";
  preset.svgGuid = "x.svg";
  preset.accuracyMultiplier = 0.75f;
  return preset;
}

// Compares with exact equality, floats included, so a rounded value fails. A field added to the
// preset has to be added here and to Sample(), or its loss goes unnoticed. The checks do not stop
// at the first difference.
void ExpectSame(const PuzzlePreset& a, const PuzzlePreset& b) {
  EXPECT_EQ(a.vertices, b.vertices);
  EXPECT_EQ(a.triangles, b.triangles);
  EXPECT_EQ(a.connectionsOnAvailable, b.connectionsOnAvailable);
  EXPECT_EQ(a.segmentsBounds, b.segmentsBounds);
  EXPECT_EQ(a.totalBounds, b.totalBounds);
  EXPECT_EQ(a.maxZoom, b.maxZoom);
  EXPECT_EQ(a.isRealistic, b.isRealistic);
  EXPECT_EQ(a.texture, b.texture);
  EXPECT_EQ(a.importType, b.importType);
  EXPECT_EQ(a.meshesGuids, b.meshesGuids);
  EXPECT_EQ(a.meshesLocalIDs, b.meshesLocalIDs);
  EXPECT_EQ(a.textureGuid, b.textureGuid);
  EXPECT_EQ(a.svgGuid, b.svgGuid);
  EXPECT_EQ(a.accuracyMultiplier, b.accuracyMultiplier);
}

// Writes the lowest byte first: 65536 becomes 0, 0, 1, 0. The four bytes must already exist, as
// the index is not checked.
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) bytes[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v >> (8 * k));
}

TEST(PuzzlePresetBinary, GivesThePictureTheJsonGives) {
  const PuzzlePreset preset = Sample();
  const auto binary = PuzzlePresetBinary::TryRead(PuzzlePresetBinary::Write(preset));
  ASSERT_TRUE(binary.preset) << binary.error;
  ExpectSame(*binary.preset, preset);
  const auto json = PuzzlePresetReader::TryRead(PuzzlePresetReader::Write(preset));
  ASSERT_TRUE(json.preset) << json.error;
  // Both readers must agree with each other, not just with the source, as the game may load either
  // form.
  ExpectSame(*binary.preset, *json.preset);
}

TEST(PuzzlePresetBinary, EveryCutOfAFileIsRefused) {
  const Bytes whole = PuzzlePresetBinary::Write(Sample());
  // Tries each length from 0 up to one byte short of the whole file. The header still holds the
  // full size here, so the size check alone can refuse the cut.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    const auto read = PuzzlePresetBinary::TryRead(std::span(whole.data(), size));
    ASSERT_FALSE(read.preset) << size;
    ASSERT_FALSE(read.error.empty()) << size;
    // The same cut with a header that agrees: the records themselves run out.
    if (size < 16) continue;
    Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    // Offset 8 holds the file size. Once it agrees with the cut, the refusal has to come from
    // reading the records.
    PutU32(cut, 8, static_cast<std::uint32_t>(size));
    const auto records = PuzzlePresetBinary::TryRead(cut);
    ASSERT_FALSE(records.preset) << size;
    ASSERT_FALSE(records.error.empty()) << size;
  }
  // Half the file still contains the header, so the message can name the size it promises.
  const auto read = PuzzlePresetBinary::TryRead(std::span(whole.data(), whole.size() / 2));
  EXPECT_NE(read.error.find("truncated: the header says " + std::to_string(whole.size())), std::string::npos) << read.error;
}

struct BadFile {
  const char* name;
  // Changes a good file in place. A lambda without captures converts to this pointer, so a case
  // cannot use local variables.
  void (*breakIt)(Bytes&);
  const char* message;  // a fragment of the reason
};

class BadBinaryFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadBinaryFiles, AreRefusedWithAReason) {
  // Starts from a fresh good file for each case, so the one change is the reason for the refusal.
  Bytes bytes = PuzzlePresetBinary::Write(Sample());
  GetParam().breakIt(bytes);
  const auto read = PuzzlePresetBinary::TryRead(bytes);
  EXPECT_FALSE(read.preset);
  EXPECT_NE(read.error.find(GetParam().message), std::string::npos) << read.error;
}

// Offsets into Sample()'s file: the header is 16 bytes, then 4 + 2 floats and 2 bytes of settings,
// then the texture string's length.
constexpr std::size_t kTextureLength = 16 + 24 + 2;

// JsonText has 17 bytes, enough for a header, so it gets as far as the magic check. ExtraBytes
// leaves the size in the header one too low; SizeSaysLess corrects it, so the spare byte is found
// after the records. Offsets 40 and 41 are the two settings bytes. TriangleFlags steps back over
// the automatic list, a 4-byte count and one 12-byte record, to the flags of the last triangle;
// 0xF0 is 240. The last 4 bytes are the automatic line's id, and 65536 is 1 << 16 for the line (1,
// 0).
INSTANTIATE_TEST_SUITE_P(
    Binary, BadBinaryFiles,
    ::testing::Values(
        BadFile{"Empty", [](Bytes& b) { b.clear(); }, "truncated: 0 bytes"},
        BadFile{"JsonText", [](Bytes& b) { b.assign({'{', '"', 'v', 'e', 'r', 't', 'i', 'c', 'e', 's', '"', ':', '[', ']', ',', ' ', '}'}); },
                "wrong magic"},
        BadFile{"NewerVersion", [](Bytes& b) { PutU32(b, 4, 2); }, "version 2, this game reads version 1"},
        BadFile{"ExtraBytes", [](Bytes& b) { b.push_back(0); }, "size mismatch"},
        BadFile{"SizeSaysLess", [](Bytes& b) { b.push_back(0); PutU32(b, 8, static_cast<std::uint32_t>(b.size())); },
                "1 bytes left over"},
        BadFile{"HugeCount", [](Bytes& b) { PutU32(b, kTextureLength, 0xFFFFFFF0u); }, "settings: count 4294967280 does not fit"},
        BadFile{"BadFlag", [](Bytes& b) { b[16 + 24] = 7; }, "flag value 7"},
        BadFile{"BadImportType", [](Bytes& b) { b[16 + 25] = 9; }, "importType 9"},
        BadFile{"TriangleFlags", [](Bytes& b) { b[b.size() - 4 - 12 - 1] = 0xF0; }, "triangles: flags 240"},
        // Sound bytes, unsound picture: the same validation as for JSON.
        BadFile{"AutomaticWrongId", [](Bytes& b) { PutU32(b, b.size() - 4, 3); }, "has id 3, expected 65536"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzlePresetBinary, ReadLogsTheReasonAndTheSource) {
  // Has to exist before Read() is called, or the message would not be caught.
  engine::LogCapture log;
  // Three bytes are shorter than the 16-byte header, hence "truncated".
  const Bytes garbage{1, 2, 3};
  EXPECT_FALSE(PuzzlePresetBinary::Read(garbage, "levels/cat/preset.bin"));
  EXPECT_TRUE(log.Contains("levels/cat/preset.bin"));
  EXPECT_TRUE(log.Contains("truncated"));
}

TEST(PuzzlePresetBinary, PathBeside) {
  EXPECT_EQ(PuzzlePresetBinary::PathBeside("levels/cat/preset.json"), "levels/cat/preset.bin");
  EXPECT_EQ(PuzzlePresetBinary::PathBeside("preset.json"), "preset.bin");
  // Only a path that ends in .json with a name before it has a binary beside it; anything else
  // gives an empty path.
  EXPECT_EQ(PuzzlePresetBinary::PathBeside("levels/cat/preset.txt"), "");
  EXPECT_EQ(PuzzlePresetBinary::PathBeside(".json"), "");
  EXPECT_EQ(PuzzlePresetBinary::PathBeside(""), "");
}

// The compact files shipped beside the levels must hold what their JSON holds: a stale one would
// be played instead of the edited JSON.
TEST(PuzzlePresetBinary, ShippedFilesMatchTheirJson) {
  // Counts the levels compared, so an empty or wrong folder fails at the end and does not pass by
  // checking nothing.
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(PLENORA_SOURCE_DIR) / "assets" / "levels")) {
    const fs::path json = entry.path() / "preset.json";
    const fs::path binary = entry.path() / "preset.bin";
    // A folder without JSON is skipped, but one that has JSON must have the binary too.
    if (!fs::exists(json)) continue;
    ASSERT_TRUE(fs::exists(binary)) << binary << " is missing; rewrite the level with the import tool";
    std::ifstream jsonIn(json, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(jsonIn), {}};
    // Binary mode keeps the bytes as they are; newline translation on some platforms would change
    // them.
    std::ifstream binaryIn(binary, std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(binaryIn), {}};
    const auto fromJson = PuzzlePresetReader::TryRead(text);
    const auto fromBinary = PuzzlePresetBinary::TryRead(bytes);
    ASSERT_TRUE(fromJson.preset) << json << ": " << fromJson.error;
    ASSERT_TRUE(fromBinary.preset) << binary << ": " << fromBinary.error;
    // Writes the JSON's picture anew and compares whole files, so a change to the writer's layout
    // also makes the shipped files stale until they are written again.
    EXPECT_EQ(PuzzlePresetBinary::Write(*fromJson.preset), bytes) << binary << " is stale";
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

}  // namespace

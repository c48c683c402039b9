#pragma once
// The compact form of a level's picture (assets/levels/<id>/preset.bin beside preset.json). The
// import tool writes both; the game reads this one when it is there and sound, because parsing
// the JSON of a large picture takes far longer than a frame. It holds exactly what the JSON
// holds, so either file gives the same PuzzlePreset.
//
// All numbers little-endian; f32 is IEEE 754 single, str is a u32 byte count and UTF-8 bytes.
//
//   header       "PLNP", u32 version (1), u64 size of the whole file
//   totalBounds  4 x f32 (centre x, centre y, width, height)
//   maxZoom f32, accuracyMultiplier f32, isRealistic u8 (0/1), importType u8 (0 mesh, 1 SVG)
//   texture str, textureGuid str, svgGuid str
//   meshesGuids  u32 count, count x str
//   meshesLocalIDs  u32 count, count x i64
//   segmentsBounds  u32 count, count x 4 x f32
//   vertices     u32 count, each: i32 index, f32 x, f32 y, u32 entries,
//                  each entry (segment 0, 1, ...): u32 n, n x i32 partner
//   triangles    u32 count, each: i32 A, B, C, f32 uvA.x uvA.y uvB.x uvB.y uvC.x uvC.y,
//                  f32 r g b a, i32 segmentIndex, u8 flags (1 isOpensOnStart, 2 isOpensAfterNeighbour)
//   connectionsOnAvailable  u32 count, each: i32 indexA, i32 indexB, i32 id
//
// Every count is checked against the bytes left before anything is allocated, and the file must
// end exactly after the last record. What it gives is validated as the JSON is.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/model/preset/PuzzlePresetReader.h"

namespace plenora {

class PuzzlePresetBinary {
 public:
  static constexpr char kMagic[4] = {'P', 'L', 'N', 'P'};
  static constexpr std::uint32_t kVersion = 1;

  static std::vector<std::uint8_t> Write(const PuzzlePreset& preset);

  // Decodes and validates; the error names what is wrong (truncated, wrong version, ...).
  static PuzzlePresetReadResult TryRead(std::span<const std::uint8_t> bytes);
  // The same, logging the reason of a failure with `source`.
  static std::optional<PuzzlePreset> Read(std::span<const std::uint8_t> bytes, std::string_view source);

  // "levels/cat/preset.json" -> "levels/cat/preset.bin"; empty when the path is not a .json file.
  static std::string PathBeside(std::string_view jsonPath);
};

}  // namespace plenora

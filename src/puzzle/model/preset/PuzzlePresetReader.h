#pragma once
// Reads and writes a level's picture (assets/levels/<id>/preset.json). The compact form the game
// reads first, preset.bin beside it, is PuzzlePresetBinary.h.
//
// The file is one JSON object whose keys are the record's field names. Every key may be left
// out (or null) and then keeps its default; a key of the wrong type is an error.
//
//   {
//     "vertices": [                                   // element i must have "index": i
//       { "index": 0,
//         "position": { "x": -0.5, "y": 0.25 },       // puzzle plane, usually within [-1, 1]
//         "requiredConnections": [                    // by segment: entry s = partners in segment s
//           { "list": [1, 2] },                       // segment 0
//           { "list": [] },                           // segment 1: none
//           { "list": [5] } ] } ],                    // segment 2
//     "triangles": [
//       { "A": { "index": 0 }, "B": { "index": 1 }, "C": { "index": 2 },
//         "uvA": { "x": 0, "y": 0 }, "uvB": { "x": 1, "y": 0 }, "uvC": { "x": 0, "y": 1 },
//         "color": { "r": 1, "g": 0.5, "b": 0, "a": 1 },   // each 0..1; default white
//         "segmentIndex": 0,
//         "isOpensOnStart": false,                    // fills by itself when its segment opens
//         "isOpensAfterNeighbour": false } ],         // fills by itself after a neighbour fills
//     "connectionsOnAvailable": [                     // drawn and fixed when their segment opens
//       { "indexA": 0, "indexB": 1, "id": 65536 } ],  // id = (larger << 16) | (smaller & 0xFF);
//                                                     //   computed when left out
//     "segmentsBounds": [ { "x": 0, "y": 0, "z": 2, "w": 1 } ],  // per segment: centre x, centre y,
//                                                                //   width, height
//     "totalBounds": { "x": 0, "y": 0, "z": 2, "w": 2 },        // same form, the whole picture
//     "maxZoom": 4,                                   // >= 1
//     "texture": "levels/cat/texture.png",            // asset address, used when isRealistic
//     "isRealistic": false,
//     "importType": 1,                                // 0 mesh, 1 SVG; import tool only
//     "meshesGuids": [], "meshesLocalIDs": [], "textureGuid": "", "svgGuid": "",
//     "accuracyMultiplier": 1                         // import tool only
//   }
//
// Read also validates (PuzzlePresetValidator): indices in range, symmetric required lines,
// triangles that can fill, segment indices within segmentsBounds, finite numbers. Any failure is
// logged with its reason and answers nothing; no input crashes the reader.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "puzzle/model/preset/PuzzlePreset.h"

namespace plenora {

struct PuzzlePresetReadResult {
  std::optional<PuzzlePreset> preset;
  std::string error;  // empty when preset holds a value
};

class PuzzlePresetReader {
 public:
  // Parses and validates; logs the reason of a failure, naming `source` (an address or file).
  static std::optional<PuzzlePreset> Read(std::string_view json, std::string_view source);
  // The same without logging, for callers that report on their own (tools, tests).
  static PuzzlePresetReadResult TryRead(std::string_view json);
  // Field mapping only, no validation; throws nlohmann::json::exception on a type mismatch.
  static PuzzlePreset FromJson(const nlohmann::json& json);

  static nlohmann::json ToJson(const PuzzlePreset& preset);
  static std::string Write(const PuzzlePreset& preset);  // pretty-printed, as stored in assets
};

}  // namespace plenora

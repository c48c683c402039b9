#pragma once
// The files of a level: the preset (JSON and its compact form beside it), the level record and
// the icon.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "IconRenderer.h"
#include "puzzle/content/LevelPreset.h"
#include "puzzle/model/preset/PuzzlePreset.h"

namespace plenora::levelimport {

// The level record with the field names the game's reader expects.
nlohmann::json LevelPresetJson(const LevelPreset& level);

// The preset's triangles as the icon draws them.
std::vector<IconTriangle> IconTrianglesOf(const PuzzlePreset& preset);

// Writes `text` to `path`, creating missing folders. Answers false and fills `error` on failure.
bool WriteTextFile(const std::string& path, const std::string& text, std::string& error);
bool ReadTextFile(const std::string& path, std::string& text, std::string& error);
// The preset as the import stores it: no indentation, one record of each list on a line (so a
// diff shows the records that changed), numbers with six significant digits, keys the reader
// defaults left out (texture coordinates of a flat picture, flags that are false).
std::string CompactPresetJson(const PuzzlePreset& preset);
// The preset as the game reads it back from that text: what the files hold and what is checked.
std::optional<PuzzlePreset> AsStored(const PuzzlePreset& preset, std::string& error);
// Writes the preset as compact JSON to `jsonPath` and, when that is a .json file, its binary form
// beside it (preset.json -> preset.bin), made from the JSON as the game reads it.
bool WritePresetFiles(const PuzzlePreset& preset, const std::string& jsonPath, std::string& error);
// Writes the compact form alone.
bool WriteBinaryFile(const PuzzlePreset& preset, const std::string& path, std::string& error);
// Creates the folders `path` needs.
bool PrepareFolder(const std::string& path, std::string& error);

}  // namespace plenora::levelimport

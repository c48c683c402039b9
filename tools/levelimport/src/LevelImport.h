#pragma once
// The whole import: picture in, preset, level record and icon out.
#include <optional>
#include <string>
#include <vector>

#include "MeshBuilder.h"
#include "PresetBuilder.h"
#include "puzzle/model/preset/PuzzlePreset.h"

namespace plenora::levelimport {

struct ImportOptions {
  std::string source;  // .svg or .png
  int resolution = 1024;  // longer side of the working raster, pixels
  bool keepBackground = false;  // an opaque PNG or JPEG keeps its plain ground
  MeshSettings mesh;
  PresetSettings preset;
};

struct LevelOutputs {
  std::string id;
  std::string displayedName;  // the id when empty
  std::string hintText;
  std::string puzzleReference;  // "levels/<id>/preset.json" when empty
  std::string iconReference;    // "levels/<id>/icon.png" when empty
  std::string presetPath;       // each file is written only when its path is set
  std::string levelPath;
  std::string iconPath;
  int iconSize = 256;
};

struct ImportStats {
  int fills = 0;          // fills found in the picture
  double fillMatch = 0;   // share of the opaque pixels whose triangle has their own fill's colour
  double keyedOut = 0;    // share of the picture taken as its ground and left out
  std::vector<std::string> warnings;
};

// Builds the preset of a picture, as the game will read it back from the written files. Answers
// nothing and fills `error` when the picture cannot be read or holds nothing opaque.
std::optional<PuzzlePreset> ImportPicture(const ImportOptions& options, std::string& error,
                                          ImportStats* stats = nullptr);

// Writes the files that have a path. Answers false and fills `error` at the first failure.
bool WriteLevel(const PuzzlePreset& preset, const LevelOutputs& outputs, std::string& error);

}  // namespace plenora::levelimport

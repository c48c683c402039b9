/*
 * Runs the import from picture to preset, and writes the results. ImportPicture loads the picture,
 * clears a plain ground, builds the mesh and then the preset, and passes that through AsStored so
 * that its caller works with the numbers the files will hold. WriteLevel takes such a preset and
 * writes preset, level record and icon in that order; a failure stops it and leaves the files
 * written before it.
 */
#include "LevelImport.h"

#include <filesystem>

#include "IconRenderer.h"
#include "LevelFiles.h"
#include "Picture.h"
#include "puzzle/content/LevelPreset.h"

namespace plenora::levelimport {

std::optional<PuzzlePreset> ImportPicture(const ImportOptions& options, std::string& error,
                                          ImportStats* stats) {
  std::vector<std::string> warnings;
  std::optional<Picture> picture = LoadPicture(options.source, options.resolution, error, &warnings);
  if (!picture) return std::nullopt;
  // Must come before BuildMesh, which sees the cleared pixels as transparent. A drawing keeps its
  // painted ground, and the share is then 0.
  const double keyedOut = picture->isDrawing || options.keepBackground ? 0 : KeyOutBackground(*picture);
  const BuiltMesh built = BuildMesh(*picture, options.mesh);
  PuzzlePreset preset = BuildPreset(built.mesh, picture->Width(), picture->Height(), options.preset);
  if (preset.triangles.empty()) {
    error = "the picture " + options.source + " has no opaque area to make triangles of";
    return std::nullopt;
  }
  preset.svgGuid = std::filesystem::path(options.source).filename().string();
  // Filled in before the preset is read back, so the caller has the warnings even when that last
  // step fails.
  if (stats) *stats = {built.fills, built.fillMatch, keyedOut, std::move(warnings)};
  return AsStored(preset, error);
}

bool WriteLevel(const PuzzlePreset& preset, const LevelOutputs& outputs, std::string& error) {
  if (!outputs.presetPath.empty() && !WritePresetFiles(preset, outputs.presetPath, error)) return false;
  if (!outputs.levelPath.empty()) {
    LevelPreset level;
    level.id = outputs.id;
    level.displayedName = outputs.displayedName.empty() ? outputs.id : outputs.displayedName;
    level.hintText = outputs.hintText;
    level.puzzleReference = outputs.puzzleReference.empty() ? "levels/" + outputs.id + "/preset.json"
                                                            : outputs.puzzleReference;
    level.iconReference = outputs.iconReference.empty() ? "levels/" + outputs.id + "/icon.png"
                                                        : outputs.iconReference;
    if (!WriteTextFile(outputs.levelPath, LevelPresetJson(level).dump(2, ' ', false) + "\n", error)) return false;
  }
  if (!outputs.iconPath.empty()) {
    if (!PrepareFolder(outputs.iconPath, error)) return false;
    if (!RenderIcon(IconTrianglesOf(preset), outputs.iconSize, outputs.iconPath, error)) return false;
  }
  return true;
}

}  // namespace plenora::levelimport

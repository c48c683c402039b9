#pragma once
// Proves a level playable: the game's validator accepts its preset, no two vertex markers
// overlap at the largest zoom, and a model-level solve with the game's own rules draws every
// required line, fills every triangle, opens every segment and completes the picture.
#include <string>

#include "puzzle/model/preset/PuzzlePreset.h"

namespace plenora::levelimport {

struct CheckReport {
  bool passed = false;
  std::string reason;  // why it failed; empty when it passed
  int triangles = 0;
  int segments = 0;
};

CheckReport CheckPreset(const PuzzlePreset& preset);
// Reads the file as the game does (PuzzlePresetReader), makes sure that its compact form beside
// it, if there is one, holds the same picture, then CheckPreset.
CheckReport CheckPresetFile(const std::string& path);

}  // namespace plenora::levelimport

#pragma once
// Proves a level playable: the game's validator accepts its preset, no two vertex markers
// overlap at the largest zoom or where the board frames a segment, and a model-level solve with the game's own rules draws every
// required line, fills every triangle, opens every segment and completes the picture.
#include <string>

#include "puzzle/model/preset/PuzzlePreset.h"

namespace plenora::levelimport {

struct CheckReport {
  bool passed = false;
  std::string reason;  // why it failed; empty when it passed
  int triangles = 0;
  int segments = 0;
  int framingOverlaps = 0;  // marker pairs that overlap where the board frames their segment
};

// `allowFramingOverlap` reports markers that overlap where a segment is framed instead of failing
// on them: for levels made before segments were sized by it, whose segments saved progress counts.
CheckReport CheckPreset(const PuzzlePreset& preset, bool allowFramingOverlap = false);
// Reads the file as the game does (PuzzlePresetReader), makes sure that its compact form beside
// it, if there is one, holds the same picture, then CheckPreset.
CheckReport CheckPresetFile(const std::string& path, bool allowFramingOverlap = false);

}  // namespace plenora::levelimport

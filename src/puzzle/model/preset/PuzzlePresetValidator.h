#pragma once
#include <optional>
#include <string>

#include "puzzle/model/preset/PuzzlePreset.h"

namespace plenora {

// The checks a level's picture must pass before a Puzzle is built from it: the live model trusts
// its preset, so a broken file stops here with a clear message instead of misbehaving in play.
class PuzzlePresetValidator {
 public:
  // The first problem found, or nothing when the preset is sound.
  static std::optional<std::string> Validate(const PuzzlePreset& preset);
};

}  // namespace plenora

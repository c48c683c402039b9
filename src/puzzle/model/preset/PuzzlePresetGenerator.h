#pragma once
// Synthetic pictures for tests, benchmarks and tools: a jittered grid of quads, each cut along a
// randomly chosen diagonal, cut into horizontal bands of segments. The same arguments always
// give the same picture, and no triangle ever folds over another, whatever the jitter.
#include <cstdint>

#include "puzzle/model/preset/PuzzlePreset.h"

namespace plenora {

struct PuzzlePictureShape {
  int triangles = 200;     // exact count
  int segments = 1;        // bands of rows, at most one per row
  float jitter = 0.25f;    // how far inner vertices move, in cells; folds are pulled back
  std::uint32_t seed = 1;
};

class PuzzlePresetGenerator {
 public:
  // Every edge is required in the first segment holding a triangle with it; vertices are
  // numbered row by row. Valid for PuzzlePresetValidator.
  static PuzzlePreset Generate(const PuzzlePictureShape& shape);
};

}  // namespace plenora

/*
 * Plain data for one triangle of a picture: three corners held as indices into the preset's
 * vertices, with texture coordinates, a colour and a segment. Nothing is checked here; the
 * validator rejects corners that are out of range or repeated.
 */
#pragma once
#include "puzzle/geometry/Vector2.h"

namespace plenora {

struct PuzzleTriangleVertex {
  // No vertex has index -1, so a corner left unset fails the validator's range check.
  int index = -1;
  friend bool operator==(const PuzzleTriangleVertex&, const PuzzleTriangleVertex&) = default;
};

// RGBA, each 0..1.
struct PuzzleColor {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
  friend bool operator==(const PuzzleColor&, const PuzzleColor&) = default;
};

struct PuzzlePresetTriangle {
  PuzzleTriangleVertex A;
  PuzzleTriangleVertex B;
  PuzzleTriangleVertex C;
  Vector2 uvA;
  Vector2 uvB;
  Vector2 uvC;
  PuzzleColor color;
  int segmentIndex = 0;
  bool isOpensOnStart = false;
  bool isOpensAfterNeighbour = false;

  void SetUVs(Vector2 a, Vector2 b, Vector2 c) {
    uvA = a;
    uvB = b;
    uvC = c;
  }
  bool ContainsVertex(int index) const { return A.index == index || B.index == index || C.index == index; }

  friend bool operator==(const PuzzlePresetTriangle&, const PuzzlePresetTriangle&) = default;
};

}  // namespace plenora

#pragma once
// Turns the coloured mesh into the level's PuzzlePreset: board coordinates, segments with their
// required lines and bounds, and the zoom that keeps every vertex touchable.
#include "Framing.h"
#include "Mesh.h"
#include "puzzle/model/preset/PuzzlePreset.h"

namespace plenora::levelimport {

struct PresetSettings {
  // Exactly this many segments (as far as the picture's islands allow); 0: by size.
  int segments = 0;
  // About this many triangles a segment; 0: the largest segments whose markers do not overlap
  // when the board frames them.
  int trianglesPerSegment = 0;
  // Canvas units two vertex centres need between them at the largest zoom to be told apart by a
  // finger: two marker radii and a gap.
  double touchSpacing = 80;
  // The picture's longer side spans [-fit, fit], leaving room for markers at the edge.
  double fit = 0.9;
};

// The mesh's points are picture pixels (y down); the preset is y up, centred on the origin.
// Texture coordinates map the picture's pixel rectangle `pictureWidth` x `pictureHeight` to 0..1.
PuzzlePreset BuildPreset(const Mesh& mesh, int pictureWidth, int pictureHeight,
                         const PresetSettings& settings);

struct VertexPair {
  int a = -1;
  int b = -1;
  float distance = 0;  // 0 with fewer than two vertices
};

// The two vertices of the preset nearest to each other.
VertexPair ClosestVertices(const PuzzlePreset& preset);

// The zoom at which vertices `spacing` apart are `touchSpacing` canvas units apart (at least 1),
// rounded up to a tenth.
float MaxZoomFor(float spacing, const PresetSettings& settings);

}  // namespace plenora::levelimport

#pragma once
// From picture to coloured mesh at the density the designer asked for.
#include <cstdint>

#include "Mesh.h"
#include "Palette.h"
#include "Picture.h"

namespace plenora::levelimport {

// How triangles take their colour: the picture's fill that covers most of them, or the mean of
// what they cover (for photos and gradients).
enum class Colouring { Flat, Mean };

struct MeshSettings {
  int triangles = 400;          // wanted number of triangles (met within a few percent)
  Colouring colouring = Colouring::Flat;
  int colours = 0;              // most fills a flat picture keeps; 0 keeps every fill
  // Vertices only along the borders of fills, diagonals turned to follow them: small levels
  // then read as their picture. Flat colouring only.
  bool shapes = false;
  std::uint64_t seed = 1;
  float edgeThreshold = 0.03f;  // colour difference (0..1 per channel) that counts as a change
  double flatSpacingRatio = 3;  // how much sparser flat areas are than colour changes
  double minOpacity = 0.5;      // triangles less opaque than this are outside the picture
  double sliverAngle = 12;      // border triangles with a smaller corner angle are dropped
};

struct BuiltMesh {
  Mesh mesh;
  double minSpacing = 0;  // pixels, the spacing the density search settled on
  int fills = 0;          // fills found in the picture
  double fillMatch = 0;   // share of the opaque pixels whose triangle has their fill's colour
};

// Samples, triangulates and colours the picture, searching the vertex spacing that gives the
// wanted number of triangles. The same picture, settings and seed always give the same mesh.
BuiltMesh BuildMesh(const Picture& picture, const MeshSettings& settings);

}  // namespace plenora::levelimport

#pragma once
// From picture to coloured mesh at the density the designer asked for.
#include <cstdint>

#include "Mesh.h"
#include "Picture.h"

namespace plenora::levelimport {

struct MeshSettings {
  int triangles = 400;          // wanted number of triangles (met within a few percent)
  std::uint64_t seed = 1;
  float edgeThreshold = 0.03f;  // colour difference (0..1 per channel) that counts as a change
  double flatSpacingRatio = 3;  // how much sparser flat areas are than colour changes
  double minOpacity = 0.5;      // triangles less opaque than this are outside the picture
  double sliverAngle = 12;      // border triangles with a smaller corner angle are dropped
};

struct BuiltMesh {
  Mesh mesh;
  double minSpacing = 0;  // pixels, the spacing the density search settled on
};

// Samples, triangulates and colours the picture, searching the vertex spacing that gives the
// wanted number of triangles. The same picture, settings and seed always give the same mesh.
BuiltMesh BuildMesh(const Picture& picture, const MeshSettings& settings);

}  // namespace plenora::levelimport

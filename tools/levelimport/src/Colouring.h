#pragma once
// Each triangle takes the mean colour of the pixels it covers; triangles over transparency go.
#include <array>
#include <vector>

#include "Mesh.h"
#include "Picture.h"

namespace plenora::levelimport {

struct Coverage {
  Rgba color;           // alpha-weighted mean of the covered pixels, alpha 1
  double opacity = 0;   // mean alpha of the covered pixels
};

// The pixels whose centres lie inside (or on) the triangle; a triangle too small to hold a pixel
// centre takes the pixel under its centroid.
Coverage MeasureTriangle(const Picture& picture, const Point& a, const Point& b, const Point& c);

// The coloured mesh of the triangles at least `minOpacity` opaque; unused points are dropped
// and the rest renumbered in their old order.
Mesh ColourMesh(const Picture& picture, const std::vector<Point>& points,
                const std::vector<std::array<int, 3>>& triangles, double minOpacity);

// Takes off thin triangles on the mesh's border (where the triangulation bridged along the
// outline), layer after layer; thin triangles inside stay, since removing them would make holes.
void DropBorderSlivers(Mesh& mesh, double minAngleDegrees);

// Removes points that no triangle uses and renumbers the rest, keeping their order.
void DropUnusedPoints(Mesh& mesh);

// The smallest corner angle of a triangle, in degrees.
double SmallestAngle(const Point& a, const Point& b, const Point& c);

}  // namespace plenora::levelimport

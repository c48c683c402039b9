#pragma once
// Delaunay triangulation of the sampled points. The only place that includes CGAL, which is
// heavy to compile.
#include <array>
#include <vector>

#include "Mesh.h"

namespace plenora::levelimport {

// Every finite triangle of the Delaunay triangulation, as indices into `points`, each in
// counter-clockwise order of the (x, y) plane. Duplicate points are merged into the first.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Point>& points);

}  // namespace plenora::levelimport

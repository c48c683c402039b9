#pragma once
// The working mesh of the import: points in picture pixels (x right, y down) and triangles as
// index triples, before it becomes a preset.
#include <array>
#include <vector>

#include "Picture.h"

namespace plenora::levelimport {

struct Point {
  double x = 0;
  double y = 0;
};

struct MeshTriangle {
  std::array<int, 3> corners{};
  Rgba color;  // mean colour it covers, alpha 1
};

struct Mesh {
  std::vector<Point> points;
  std::vector<MeshTriangle> triangles;
};

// Twice the signed area: positive when a, b, c turn counter-clockwise in a y-up plane.
inline double Orientation(const Point& a, const Point& b, const Point& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace plenora::levelimport

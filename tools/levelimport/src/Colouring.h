#pragma once
// Each triangle takes the colour of the pixels it covers: the fill that covers most of it
// (flat art) or their mean (photos); triangles over transparency go.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Mesh.h"
#include "Palette.h"
#include "Picture.h"

namespace plenora::levelimport {

struct Coverage {
  Rgba color;           // alpha 1: the dominant fill, or the alpha-weighted mean without fills
  double opacity = 0;   // mean alpha of the covered pixels
  int fill = -1;        // index of the dominant fill; -1 without fills or over transparency
  int matching = 0;     // covered pixels of that fill
};

// Calls `visit(x, y)` for the pixels whose centres lie inside (or on) the triangle; a triangle
// too small to hold a pixel centre visits the pixel under its centroid.
template <class Visit>
void ForEachPixel(const Picture& picture, const Point& a, const Point& b, const Point& c, Visit&& visit);

// The pixels the triangle covers. With `fills`, its colour is the fill most of them belong to.
Coverage MeasureTriangle(const Picture& picture, const Point& a, const Point& b, const Point& c,
                         const Palette* fills = nullptr);

// The coloured mesh of the triangles at least `minOpacity` opaque; unused points are dropped
// and the rest renumbered in their old order.
Mesh ColourMesh(const Picture& picture, const std::vector<Point>& points,
                const std::vector<std::array<int, 3>>& triangles, double minOpacity,
                const Palette* fills = nullptr);

// The share of the opaque pixels under the mesh whose triangle has their own fill's colour.
double FillMatch(const Picture& picture, const Palette& fills, const Mesh& mesh);

// Takes off thin triangles on the mesh's border (where the triangulation bridged along the
// outline), layer after layer; thin triangles inside stay, since removing them would make holes.
void DropBorderSlivers(Mesh& mesh, double minAngleDegrees);

// Removes points that no triangle uses and renumbers the rest, keeping their order.
void DropUnusedPoints(Mesh& mesh);

// The smallest corner angle of a triangle, in degrees.
double SmallestAngle(const Point& a, const Point& b, const Point& c);

template <class Visit>
void ForEachPixel(const Picture& picture, const Point& a, const Point& b, const Point& c, Visit&& visit) {
  if (picture.IsEmpty()) return;
  const double area = Orientation(a, b, c);
  int count = 0;
  if (area != 0) {
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int x1 = std::min(picture.Width() - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y1 = std::min(picture.Height() - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    const double sign = area > 0 ? 1 : -1;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const Point p{x + 0.5, y + 0.5};
        if (sign * Orientation(a, b, p) >= 0 && sign * Orientation(b, c, p) >= 0 &&
            sign * Orientation(c, a, p) >= 0) {
          visit(x, y);
          ++count;
        }
      }
    }
  }
  if (count == 0) {
    visit(std::clamp(static_cast<int>((a.x + b.x + c.x) / 3), 0, picture.Width() - 1),
          std::clamp(static_cast<int>((a.y + b.y + c.y) / 3), 0, picture.Height() - 1));
  }
}

}  // namespace plenora::levelimport

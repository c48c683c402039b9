/*
 * Turns bare triangles into a coloured mesh by walking the picture's pixels under each one.
 * ColourMesh takes both the colour and the opacity that decides whether a triangle stays from
 * MeasureTriangle, while FillMatch walks the same pixels again to score the finished mesh.
 * Removing triangles can strand points, so ColourMesh and DropBorderSlivers both end in
 * DropUnusedPoints, which rewrites the corner indices.
 */
#include "Colouring.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace plenora::levelimport {

Coverage MeasureTriangle(const Picture& picture, const Point& a, const Point& b, const Point& c,
                         const Palette* fills) {
  Coverage out;
  if (picture.IsEmpty()) return out;
  // Colours are summed weighted by alpha, so clear pixels lower the opacity without tinting the
  // mean: one opaque red pixel and one fully clear pixel give pure red at opacity 0.5.
  double r = 0, g = 0, bl = 0, alpha = 0;
  int count = 0;
  std::vector<int> votes(fills ? fills->Fills().size() : 0, 0);
  ForEachPixel(picture, a, b, c, [&](int x, int y) {
    const Rgba& p = picture.At(x, y);
    r += p.r * p.a;
    g += p.g * p.a;
    bl += p.b * p.a;
    alpha += p.a;
    ++count;
    if (fills && fills->Label(x, y) >= 0) ++votes[fills->Label(x, y)];
  });
  // ForEachPixel visits at least one pixel of a non-empty picture, so count is not zero here.
  out.opacity = alpha / count;
  if (!votes.empty()) {
    // A tie goes to the fill with the lower index; with no votes at all the mean below decides.
    const auto most = std::max_element(votes.begin(), votes.end());
    if (*most > 0) {
      out.fill = static_cast<int>(most - votes.begin());
      out.matching = *most;
      out.color = fills->Fills()[out.fill];
      return out;
    }
  }
  if (alpha > 0) {
    out.color = {static_cast<float>(r / alpha), static_cast<float>(g / alpha),
                 static_cast<float>(bl / alpha), 1.0f};
  } else {
    out.color = {0, 0, 0, 1};
  }
  return out;
}

Mesh ColourMesh(const Picture& picture, const std::vector<Point>& points,
                const std::vector<std::array<int, 3>>& triangles, double minOpacity, const Palette* fills) {
  Mesh mesh;
  mesh.points = points;
  for (const auto& t : triangles) {
    const Coverage cover = MeasureTriangle(picture, points[t[0]], points[t[1]], points[t[2]], fills);
    if (cover.opacity >= minOpacity) mesh.triangles.push_back({t, cover.color});
  }
  DropUnusedPoints(mesh);
  return mesh;
}

double FillMatch(const Picture& picture, const Palette& fills, const Mesh& mesh) {
  long long opaque = 0, matching = 0;
  for (const MeshTriangle& t : mesh.triangles) {
    const auto& p = mesh.points;
    ForEachPixel(picture, p[t.corners[0]], p[t.corners[1]], p[t.corners[2]], [&](int x, int y) {
      const int label = fills.Label(x, y);
      if (label < 0) return;
      ++opaque;
      // The mesh keeps colours, not fill indices, so the match is by colour.
      if (IsSameFill(t.color, fills.Fills()[label])) ++matching;
    });
  }
  return opaque > 0 ? static_cast<double>(matching) / opaque : 0;
}

double SmallestAngle(const Point& a, const Point& b, const Point& c) {
  auto angle = [](const Point& at, const Point& p, const Point& q) {
    const double ux = p.x - at.x, uy = p.y - at.y, vx = q.x - at.x, vy = q.y - at.y;
    // The angle comes from cross and dot product, with no division by side lengths; a triangle
    // with its corners in a line has a smallest angle of 0.
    return std::abs(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy));
  };
  const double smallest = std::min({angle(a, b, c), angle(b, c, a), angle(c, a, b)});
  return smallest * 180.0 / std::numbers::pi;
}

void DropBorderSlivers(Mesh& mesh, double minAngleDegrees) {
  // Peeling goes on while the rim has thin triangles: a straight outline on the pixel grid can
  // leave a whole fan of them, one behind the other.
  constexpr int kMostLayers = 256;
  for (int layer = 0; layer < kMostLayers; ++layer) {
    // Sides are counted afresh for each layer, because taking off a triangle leaves its inner
    // sides with a single user, which makes them border.
    std::map<std::pair<int, int>, int> edgeUse;
    auto key = [](int u, int v) { return std::make_pair(std::min(u, v), std::max(u, v)); };
    for (const auto& t : mesh.triangles) {
      for (int e = 0; e < 3; ++e) ++edgeUse[key(t.corners[e], t.corners[(e + 1) % 3])];
    }
    std::vector<MeshTriangle> kept;
    for (const auto& t : mesh.triangles) {
      bool onBorder = false;
      for (int e = 0; e < 3; ++e) onBorder |= edgeUse[key(t.corners[e], t.corners[(e + 1) % 3])] == 1;
      const auto& p = mesh.points;
      const bool thin = SmallestAngle(p[t.corners[0]], p[t.corners[1]], p[t.corners[2]]) < minAngleDegrees;
      if (!(onBorder && thin)) kept.push_back(t);
    }
    if (kept.size() == mesh.triangles.size()) break;
    mesh.triangles = std::move(kept);
  }
  DropUnusedPoints(mesh);
}

void DropUnusedPoints(Mesh& mesh) {
  // -1 marks an unused point and 0 a used one until the next loop stores the new index: with
  // points 0, 2 and 3 in use, 2 becomes 1 and 3 becomes 2.
  std::vector<int> renumbered(mesh.points.size(), -1);
  for (const auto& t : mesh.triangles) {
    for (int corner : t.corners) renumbered[corner] = 0;
  }
  std::vector<Point> points;
  for (size_t i = 0; i < mesh.points.size(); ++i) {
    if (renumbered[i] < 0) continue;
    renumbered[i] = static_cast<int>(points.size());
    points.push_back(mesh.points[i]);
  }
  for (auto& t : mesh.triangles) {
    for (int& corner : t.corners) corner = renumbered[corner];
  }
  mesh.points = std::move(points);
}

}  // namespace plenora::levelimport

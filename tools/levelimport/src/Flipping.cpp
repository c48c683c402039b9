/*
 * Improves a mesh in place by local turns, each judged by pixel counts from MeasureTriangle.
 * FollowFills first scores and colours the triangles, then runs passes over the shared sides,
 * keeping scores and colours in step with the corners. Points do not move and the number of
 * triangles stays the same.
 */
#include "Flipping.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "Colouring.h"

namespace plenora::levelimport {

namespace {

// The corner of `t` that is not on the side u-v.
int Opposite(const MeshTriangle& t, int u, int v) {
  for (int c : t.corners) {
    if (c != u && c != v) return c;
  }
  return -1;
}

// Orders a new triangle so that its Orientation is positive, whichever side of a-b its third
// corner is on.
std::array<int, 3> CounterClockwise(const std::vector<Point>& p, int a, int b, int c) {
  return Orientation(p[a], p[b], p[c]) > 0 ? std::array<int, 3>{a, b, c} : std::array<int, 3>{a, c, b};
}

}  // namespace

int FollowFills(Mesh& mesh, const Picture& picture, const Palette& fills, double minAngleDegrees) {
  if (fills.IsEmpty()) return 0;
  const auto& p = mesh.points;
  auto measure = [&](const std::array<int, 3>& c) { return MeasureTriangle(picture, p[c[0]], p[c[1]], p[c[2]], &fills); };
  std::vector<int> score(mesh.triangles.size());
  for (size_t t = 0; t < mesh.triangles.size(); ++t) {
    const Coverage cover = measure(mesh.triangles[t].corners);
    score[t] = cover.matching;
    mesh.triangles[t].color = cover.color;
  }
  int turns = 0;
  constexpr int kPasses = 8;
  for (int pass = 0; pass < kPasses; ++pass) {
    // The lower index comes first in the key, so both neighbours land under one side; a border
    // side has a single owner and is skipped below.
    std::map<std::pair<int, int>, std::vector<int>> sides;
    for (size_t t = 0; t < mesh.triangles.size(); ++t) {
      const auto& c = mesh.triangles[t].corners;
      for (int e = 0; e < 3; ++e) sides[std::minmax(c[e], c[(e + 1) % 3])].push_back(static_cast<int>(t));
    }
    // The side map is not updated within a pass, so a turned triangle is left alone until the next
    // pass rebuilds it.
    std::vector<char> touched(mesh.triangles.size(), 0);
    int turnedNow = 0;
    for (const auto& [side, owners] : sides) {
      if (owners.size() != 2 || touched[owners[0]] || touched[owners[1]]) continue;
      const auto [u, v] = side;
      MeshTriangle& first = mesh.triangles[owners[0]];
      MeshTriangle& second = mesh.triangles[owners[1]];
      const int a = Opposite(first, u, v), b = Opposite(second, u, v);
      if (a < 0 || b < 0) continue;
      // Convex: u and v lie on opposite sides of the new diagonal a-b.
      if (!(Orientation(p[a], p[b], p[u]) * Orientation(p[a], p[b], p[v]) < 0)) continue;
      const auto one = CounterClockwise(p, a, b, u), other = CounterClockwise(p, a, b, v);
      if (SmallestAngle(p[one[0]], p[one[1]], p[one[2]]) < minAngleDegrees ||
          SmallestAngle(p[other[0]], p[other[1]], p[other[2]]) < minAngleDegrees) {
        continue;
      }
      const Coverage c1 = measure(one), c2 = measure(other);
      // Only a strict gain counts, since a tie could turn a diagonal back and forth. Old scores of
      // 30 and 20 need at least 51 from the new pair.
      if (c1.matching + c2.matching <= score[owners[0]] + score[owners[1]]) continue;
      first = {one, c1.color};
      second = {other, c2.color};
      score[owners[0]] = c1.matching;
      score[owners[1]] = c2.matching;
      touched[owners[0]] = touched[owners[1]] = 1;
      ++turnedNow;
    }
    turns += turnedNow;
    if (turnedNow == 0) break;
  }
  return turns;
}

}  // namespace plenora::levelimport

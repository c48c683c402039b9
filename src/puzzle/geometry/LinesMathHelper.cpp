#include "puzzle/geometry/LinesMathHelper.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plenora::LinesMathHelper {

namespace {

struct Point {
  double x, y;
};

bool Before(Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

// A point closer to a line than this lies on it: a hundred-thousandth of the picture's unit
// (or of the points' extent, for larger coordinates). Wide enough for positions stored with six
// decimals, far below anything a player can see or draw.
constexpr double kTolerance = 1e-5;

double Cross(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Which side of the line a-b point c lies on: -1, 0 (on the line, within tolerance) or 1.
int Side(Point a, Point b, Point c, double tolerance) {
  const double cross = Cross(a, b, c);
  const double reach = tolerance * std::hypot(b.x - a.x, b.y - a.y);
  if (cross > reach) return 1;
  if (cross < -reach) return -1;
  return 0;
}

// All four points on one line. Measured against the line through the two points farthest
// apart, whose direction rounding disturbs least: the line of a short segment, carried to the
// far end of a long chain of collinear vertices, would miss it by more than the tolerance.
bool AreCollinear(const Point (&points)[4], double tolerance) {
  int from = 0, to = 1;
  double longest = -1.0;
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      const double d = std::hypot(points[j].x - points[i].x, points[j].y - points[i].y);
      if (d > longest) {
        longest = d;
        from = i;
        to = j;
      }
    }
  }
  for (const Point p : points) {
    if (Side(points[from], points[to], p, tolerance) != 0) return false;
  }
  return true;
}

}  // namespace

bool AreLinesIntersecting(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection) {
  intersection = {0.0f, 0.0f};
  if (!p1.IsFinite() || !p2.IsFinite() || !p3.IsFinite() || !p4.IsFinite()) return false;
  // The same order of points whatever order the segments and their ends come in, so that the
  // answer never depends on which way a line was drawn.
  Point a{p1.x, p1.y}, b{p2.x, p2.y}, c{p3.x, p3.y}, d{p4.x, p4.y};
  if (Before(b, a)) std::swap(a, b);
  if (Before(d, c)) std::swap(c, d);
  if (Before(c, a) || (c.x == a.x && c.y == a.y && Before(d, b))) {
    std::swap(a, c);
    std::swap(b, d);
  }
  if ((a.x == b.x && a.y == b.y) || (c.x == d.x && c.y == d.y)) return false;  // a point is no line

  double extent = 1.0;
  for (const Point p : {a, b, c, d}) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
  const double tolerance = kTolerance * extent;
  // Collinear segments never cross, even when they overlap.
  if (AreCollinear({a, b, c, d}, tolerance)) return false;
  const int sideC = Side(a, b, c, tolerance), sideD = Side(a, b, d, tolerance);
  const int sideA = Side(c, d, a, tolerance), sideB = Side(c, d, b, tolerance);
  if ((sideC == 0 && sideD == 0) || (sideA == 0 && sideB == 0)) return false;  // parallel within tolerance
  if (sideC * sideD > 0 || sideA * sideB > 0) return false;

  // Where, along the first segment as given.
  const double ex = double(p2.x) - p1.x, ey = double(p2.y) - p1.y;
  const double fx = double(p4.x) - p3.x, fy = double(p4.y) - p3.y;
  const double denominator = ex * fy - ey * fx;
  double t = denominator != 0.0 ? ((double(p3.x) - p1.x) * fy - (double(p3.y) - p1.y) * fx) / denominator : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  intersection = {static_cast<float>(p1.x + ex * t), static_cast<float>(p1.y + ey * t)};
  return true;
}

}  // namespace plenora::LinesMathHelper

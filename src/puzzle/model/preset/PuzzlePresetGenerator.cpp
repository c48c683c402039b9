#include "puzzle/model/preset/PuzzlePresetGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace plenora {

namespace {
struct Corners {
  int a, b, c, row;
};

float Area(const Vector2& a, const Vector2& b, const Vector2& c) {
  return 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// Strong jitter can push a corner over the opposite side of its triangle: the triangle folds
// over its neighbours and lines of the picture cross. Every triangle is counter-clockwise on
// the grid, so a thin or clockwise one has its corners pulled back towards their grid places
// until none is left; pictures without folds stay as they were drawn.
void Unfold(std::vector<Vector2>& points, const std::vector<Vector2>& grid, const std::vector<Corners>& cut,
            float cellArea) {
  const float least = 0.02f * cellArea;  // a twenty-fifth of a grid triangle
  for (int pass = 0; pass < 32; ++pass) {
    bool folded = false;
    for (const auto& t : cut) {
      if (Area(points[t.a], points[t.b], points[t.c]) >= least) continue;
      folded = true;
      for (int p : {t.a, t.b, t.c}) {
        auto& at = points[static_cast<std::size_t>(p)];
        const auto& home = grid[static_cast<std::size_t>(p)];
        at = {(at.x + home.x) * 0.5f, (at.y + home.y) * 0.5f};
      }
    }
    if (!folded) return;
  }
  points = grid;  // never reached with jitter below one cell; the plain grid is always valid
}
}  // namespace

PuzzlePreset PuzzlePresetGenerator::Generate(const PuzzlePictureShape& shape) {
  constexpr float kFar = std::numeric_limits<float>::max();
  const int wanted = std::max(1, shape.triangles);
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(wanted / 2.0))));
  const int rows = (wanted + 2 * columns - 1) / (2 * columns);
  const int segments = std::clamp(shape.segments, 1, rows);
  std::mt19937 random(shape.seed);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);

  // Grid points; the ones a trimmed last row leaves out are dropped below.
  const int pointsPerRow = columns + 1;
  const float cellWidth = 2.0f / static_cast<float>(columns);
  const float cellHeight = 2.0f / static_cast<float>(rows);
  std::vector<Vector2> points;
  std::vector<Vector2> grid;
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= columns; ++c) {
      Vector2 p{-1.0f + c * cellWidth, -1.0f + r * cellHeight};
      grid.push_back(p);
      if (r > 0 && r < rows && c > 0 && c < columns) {
        p.x += (unit(random) * 2.0f - 1.0f) * shape.jitter * cellWidth;
        p.y += (unit(random) * 2.0f - 1.0f) * shape.jitter * cellHeight;
      }
      points.push_back(p);
    }
  }

  std::vector<Corners> cut;
  for (int r = 0; r < rows && static_cast<int>(cut.size()) < wanted; ++r) {
    for (int c = 0; c < columns && static_cast<int>(cut.size()) < wanted; ++c) {
      const int p00 = r * pointsPerRow + c, p10 = p00 + 1, p01 = p00 + pointsPerRow, p11 = p01 + 1;
      if (unit(random) < 0.5f) {
        cut.push_back({p00, p10, p11, r});
        if (static_cast<int>(cut.size()) < wanted) cut.push_back({p00, p11, p01, r});
      } else {
        cut.push_back({p00, p10, p01, r});
        if (static_cast<int>(cut.size()) < wanted) cut.push_back({p10, p11, p01, r});
      }
    }
  }

  Unfold(points, grid, cut, cellWidth * cellHeight);

  std::vector<int> renumber(points.size(), -1);
  PuzzlePreset preset;
  for (const auto& t : cut) {
    for (int p : {t.a, t.b, t.c}) renumber[static_cast<std::size_t>(p)] = 0;  // used
  }
  for (std::size_t p = 0; p < points.size(); ++p) {
    if (renumber[p] < 0) continue;
    renumber[p] = static_cast<int>(preset.vertices.size());
    PuzzlePresetVertex v;
    v.index = renumber[p];
    v.position = points[p];
    preset.vertices.push_back(std::move(v));
  }

  std::vector<Vector4> boxes(static_cast<std::size_t>(segments), Vector4{kFar, kFar, -kFar, -kFar});
  for (const auto& t : cut) {
    PuzzlePresetTriangle triangle;
    triangle.A.index = renumber[static_cast<std::size_t>(t.a)];
    triangle.B.index = renumber[static_cast<std::size_t>(t.b)];
    triangle.C.index = renumber[static_cast<std::size_t>(t.c)];
    triangle.segmentIndex = t.row * segments / rows;
    triangle.color = {unit(random), unit(random), unit(random), 1.0f};
    const int corners[3] = {triangle.A.index, triangle.B.index, triangle.C.index};
    auto& box = boxes[static_cast<std::size_t>(triangle.segmentIndex)];  // min x, min y, max x, max y
    for (int k = 0; k < 3; ++k) {
      auto& from = preset.vertices[static_cast<std::size_t>(corners[k])];
      auto& to = preset.vertices[static_cast<std::size_t>(corners[(k + 1) % 3])];
      from.TryAddConnection(to.index, triangle.segmentIndex);
      to.TryAddConnection(from.index, triangle.segmentIndex);
      box = {std::min(box.x, from.position.x), std::min(box.y, from.position.y), std::max(box.z, from.position.x),
             std::max(box.w, from.position.y)};
    }
    preset.triangles.push_back(triangle);
  }
  for (const auto& box : boxes) {
    preset.segmentsBounds.push_back({(box.x + box.z) * 0.5f, (box.y + box.w) * 0.5f, box.z - box.x, box.w - box.y});
  }
  preset.totalBounds = {0.0f, 0.0f, 2.0f, 2.0f};
  return preset;
}

}  // namespace plenora

#pragma once
// Small meshes for the segmenting and preset tests.
#include "Mesh.h"

namespace plenora::levelimport::fixtures {

// A grid of columns x rows unit squares (scaled by `cell`), each split into two triangles,
// starting at (x0, y0).
inline void AddGrid(Mesh& mesh, int columns, int rows, double cell = 10, double x0 = 0, double y0 = 0) {
  const int first = static_cast<int>(mesh.points.size());
  for (int y = 0; y <= rows; ++y) {
    for (int x = 0; x <= columns; ++x) mesh.points.push_back({x0 + x * cell, y0 + y * cell});
  }
  auto at = [&](int x, int y) { return first + y * (columns + 1) + x; };
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const Rgba color{float(x) / columns, float(y) / rows, 0.5f, 1};
      mesh.triangles.push_back({{at(x, y), at(x + 1, y), at(x + 1, y + 1)}, color});
      mesh.triangles.push_back({{at(x, y), at(x + 1, y + 1), at(x, y + 1)}, color});
    }
  }
}

inline Mesh Grid(int columns, int rows) {
  Mesh mesh;
  AddGrid(mesh, columns, rows);
  return mesh;
}

}  // namespace plenora::levelimport::fixtures

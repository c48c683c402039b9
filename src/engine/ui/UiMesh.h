#pragma once
// Triangles in an element's local space (canvas units, y up), coloured and optionally textured.
// Texture coordinates are y up too: (0, 0) is the picture's bottom-left corner, (1, 1) its top-right.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace plenora::engine {

struct UiVertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<int> indices;  // three per triangle

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  int AddVertex(Vec2 position, Color color, Vec2 uv = {}) {
    vertices.push_back(UiVertex{position, color, uv});
    return static_cast<int>(vertices.size()) - 1;
  }
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  // Corners in order bottom-left, top-left, top-right, bottom-right. Cut along the b-d diagonal:
  // the software renderer recognises that pair as a rectangle and copies it in one go instead
  // of rasterising two triangles.
  void AddQuad(Vec2 min, Vec2 max, Color color, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1}) {
    const int a = AddVertex(min, color, uvMin);
    const int b = AddVertex({min.x, max.y}, color, {uvMin.x, uvMax.y});
    const int c = AddVertex(max, color, uvMax);
    const int d = AddVertex({max.x, min.y}, color, {uvMax.x, uvMin.y});
    AddTriangle(a, b, d);
    AddTriangle(b, c, d);
  }
};

}  // namespace plenora::engine

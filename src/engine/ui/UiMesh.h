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
  // Corners in order bottom-left, top-left, top-right, bottom-right.
  void AddQuad(Vec2 min, Vec2 max, Color color, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1}) {
    const int a = AddVertex(min, color, uvMin);
    const int b = AddVertex({min.x, max.y}, color, {uvMin.x, uvMax.y});
    const int c = AddVertex(max, color, uvMax);
    const int d = AddVertex({max.x, min.y}, color, {uvMax.x, uvMin.y});
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }
  // The same quad cut along its b-d diagonal: the software renderer copies such a pair as one
  // rectangle. Cheaper for many small sprites, dearer for large scaled pictures.
  void AddSpriteQuad(Vec2 min, Vec2 max, Color color, Vec2 uvMin, Vec2 uvMax) {
    const int a = AddVertex(min, color, uvMin);
    const int b = AddVertex({min.x, max.y}, color, {uvMin.x, uvMax.y});
    const int c = AddVertex(max, color, uvMax);
    const int d = AddVertex({max.x, min.y}, color, {uvMax.x, uvMin.y});
    AddTriangle(a, b, d);
    AddTriangle(b, c, d);
  }
};

}  // namespace plenora::engine

#pragma once
// The puzzle's own plane types. The model stays free of the engine, so it keeps small value
// types of its own; views convert at their edge.
#include <cmath>

namespace plenora {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2 operator*(Vector2 a, float k) { return {a.x * k, a.y * k}; }
  friend bool operator==(Vector2 a, Vector2 b) = default;
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

// Four floats; the preset stores boxes as (centre x, centre y, width, height).
struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  friend bool operator==(const Vector4& a, const Vector4& b) = default;
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(w); }
};

// An axis-aligned rectangle by corner and size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  friend bool operator==(const Rect& a, const Rect& b) = default;
};

}  // namespace plenora

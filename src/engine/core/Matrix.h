#pragma once
// A 2D affine transform:  x' = a*x + c*y + tx,  y' = b*x + d*y + ty.
// Products read right to left: (A * B) applies B first.
#include <cmath>
#include <numbers>

#include "engine/core/Vec2.h"

namespace plenora::engine {

struct Matrix {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  static constexpr Matrix Identity() { return {}; }
  static constexpr Matrix Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Matrix Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // Counter-clockwise by `degrees` (y up).
  static Matrix Rotation(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Translation * Rotation * Scale: how a node places itself in its parent.
  static Matrix TRS(Vec2 t, float degrees, Vec2 s) {
    Matrix m = Rotation(degrees) * Scale(s);
    m.tx = t.x;
    m.ty = t.y;
    return m;
  }

  constexpr Matrix operator*(const Matrix& o) const {
    return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d,        a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr Vec2 TransformPoint(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vec2 TransformVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr float Determinant() const { return a * d - b * c; }
  // A degenerate transform (a zero scale) answers the identity rather than dividing by zero.
  constexpr Matrix Inverse() const {
    const float det = Determinant();
    if (det == 0.0f) return Identity();
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  constexpr bool operator==(const Matrix&) const = default;
};

}  // namespace plenora::engine

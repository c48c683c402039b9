/*
 * Small value type for positions, sizes and scales; operators return new vectors, and only the
 * compound assignments change one in place.
 */
#pragma once
// A 2D vector in canvas units. The engine's y axis points up: (0, 0) anchors are bottom-left.
#include <cmath>

namespace plenora::engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x, float y) : x(x), y(y) {}
  static constexpr Vec2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vec2 One() { return {1.0f, 1.0f}; }
  static constexpr Vec2 Half() { return {0.5f, 0.5f}; }

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Zero is not checked; the floating-point division then yields infinities or NaN.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Exact comparison without tolerance, so values that went through arithmetic may differ
  // slightly.
  constexpr bool operator==(const Vec2&) const = default;

  // Component-wise product (scales, sizes times anchors).
  constexpr Vec2 Scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
  // Positive when `o` lies counter-clockwise from this vector: (1, 0) with (0, 1) gives 1.
  constexpr float Cross(Vec2 o) const { return x * o.y - y * o.x; }
  float Length() const { return std::sqrt(x * x + y * y); }
  // Enough for comparing lengths, without the square root.
  constexpr float SqrLength() const { return x * x + y * y; }
  Vec2 Normalized() const {
    const float l = Length();
    // Lengths near zero give the zero vector instead of a division blow-up; (3, 4) gives (0.6,
    // 0.8).
    return l > 1e-12f ? Vec2{x / l, y / l} : Vec2{};
  }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  // `t` is not clamped: from 0 to 10, 1.5 gives 15.
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

}  // namespace plenora::engine

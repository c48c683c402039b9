/*
 * Stores a corner and a size and derives the other points from them. Nothing normalizes the size,
 * so it may be negative.
 */
#pragma once
// An axis-aligned rectangle: position is its minimum corner (bottom-left, y up).
#include <algorithm>

#include "engine/core/Vec2.h"

namespace plenora::engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  // Swapped corners are not reordered: min.x 10 and max.x 4 give a width of -6, and such a
  // rectangle contains no point.
  static constexpr Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The point at normalized coordinates (0,0 = min corner, 1,1 = max corner).
  constexpr Vec2 PointAt(Vec2 normalized) const { return {x + width * normalized.x, y + height * normalized.y}; }
  // All four edges count as inside.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  // Touching edges count: x ranges 0..10 and 10..20 overlap if the y ranges meet too.
  constexpr bool Overlaps(const Rect& o) const {
    return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace plenora::engine

#pragma once
// Plain records shared by the renderer and its callers. Positions are screen pixels, top-left origin.
#include <cstdint>

namespace plenora::engine {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  PixelRect Intersect(const PixelRect& o) const;
};

struct Rgba8 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Rgba8&) const = default;
};

// Laid out like SDL_Vertex so that batches go to SDL_RenderGeometry without a copy.
struct RenderVertex {
  float x = 0, y = 0;
  Rgba8 color;
  float u = 0, v = 0;
};

}  // namespace plenora::engine

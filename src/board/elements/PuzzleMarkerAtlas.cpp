/*
 * Paints finished markers, plain discs and single glyphs into a grid of equal cells, then turns
 * the pixels into one texture. The constructor derives its sizes from the look, takes cells in
 * order through one running counter, and records a sprite for each piece it can offer. The local
 * Canvas does the blending, so ring, fill and number end up as one picture. For keeps the latest
 * atlas within reach while somebody still holds it.
 */
#include "board/elements/PuzzleMarkerAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/Texture.h"

namespace plenora {

namespace {
constexpr int kGap = 2;  // keeps filtering from bleeding between sprites
constexpr int kCell = PuzzleMarkerAtlas::kSide + kGap;
constexpr int kColumns = 8;

// Straight-alpha RGBA pixels that shapes are laid over one another on.
class Canvas {
 public:
  Canvas(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width * height) * 4, 0) {}

  // Source-over blending on colours not multiplied by alpha, hence the division by the resulting
  // alpha. White at half coverage over an opaque 0.2 gives (0.5 + 0.2 * 0.5) / 1 = 0.6, stored as
  // 153. On an empty pixel the source colour is kept in full, so soft edges do not darken.
  void Over(int x, int y, engine::Color c, float coverage) {
    const float sa = c.a * coverage;
    // Leaving on zero source alpha also keeps the division below from meeting a = 0. The bounds
    // are those of the canvas, not of a cell.
    if (sa <= 0 || x < 0 || y < 0 || x >= width || y >= height) return;
    auto* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    const float da = p[3] / 255.0f;
    const float a = sa + da * (1 - sa);
    const float src[3] = {c.r, c.g, c.b};
    for (int k = 0; k < 3; ++k) {
      const float d = p[k] / 255.0f;
      p[k] = static_cast<std::uint8_t>(std::lround(std::clamp((src[k] * sa + d * da * (1 - sa)) / a, 0.0f, 1.0f) * 255));
    }
    p[3] = static_cast<std::uint8_t>(std::lround(a * 255));
  }
  // A disc centred in the cell at (x, y), with a one-pixel soft edge.
  void Disc(int x, int y, float radius, engine::Color c) {
    const float centre = PuzzleMarkerAtlas::kSide * 0.5f;
    for (int py = 0; py < PuzzleMarkerAtlas::kSide; ++py)
      for (int px = 0; px < PuzzleMarkerAtlas::kSide; ++px) {
        const float d = std::hypot(px + 0.5f - centre, py + 0.5f - centre);
        Over(x + px, y + py, c, std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
      }
  }
  // A rendered run (white with alpha) with its top-left corner at (x, y).
  void Run(int x, int y, const engine::Texture& run, engine::Color c) {
    const auto& source = run.Pixels();
    for (int gy = 0; gy < run.Height(); ++gy)
      for (int gx = 0; gx < run.Width(); ++gx) {
        const std::uint8_t alpha =
            source[(static_cast<std::size_t>(gy) * static_cast<std::size_t>(run.Width()) + static_cast<std::size_t>(gx)) * 4 + 3];
        if (alpha) Over(x + gx, y + gy, c, alpha / 255.0f);
      }
  }
  PuzzleMarkerAtlas::Sprite Sprite(int x, int y, int w, int h) const {
    // Pixel rows run top down; texture coordinates run bottom up.
    return {{static_cast<float>(x) / width, 1.0f - static_cast<float>(y + h) / height},
            {static_cast<float>(x + w) / width, 1.0f - static_cast<float>(y) / height},
            {static_cast<float>(w), static_cast<float>(h)}};
  }

  const int width, height;
  std::vector<std::uint8_t> pixels;
};
}  // namespace

std::shared_ptr<const PuzzleMarkerAtlas> PuzzleMarkerAtlas::For(const PuzzleMarkerLook& look) {
  // A weak pointer lets the texture go with its last holder. One look is remembered: asking for
  // another replaces the entry, while boards holding the earlier atlas keep it alive.
  static std::weak_ptr<const PuzzleMarkerAtlas> last;
  auto atlas = last.lock();
  if (!atlas || !(atlas->look == look)) {
    atlas = std::make_shared<const PuzzleMarkerAtlas>(look);
    last = atlas;
  }
  return atlas;
}

const PuzzleMarkerAtlas::Sprite* PuzzleMarkerAtlas::Marker(int count) const {
  // Nullptr sends the caller to Disc and Glyph. Inside the range the index is shifted by kLeast:
  // -5 gives 0 and 24 gives 29.
  if (!hasMarkers || count < kLeast || count > kMost) return nullptr;
  return &markers[static_cast<std::size_t>(count - kLeast)];
}

const PuzzleMarkerAtlas::Sprite* PuzzleMarkerAtlas::Glyph(char c) const {
  const auto at = kGlyphs.find(c);
  if (at == std::string_view::npos || !hasGlyph[at]) return nullptr;
  return &glyphs[at];
}

PuzzleMarkerAtlas::PuzzleMarkerAtlas(const PuzzleMarkerLook& markerLook) : look(markerLook) {
  const int cells = static_cast<int>(markers.size() + discs.size() + glyphs.size());
  // Rounds up: 30 markers, 2 discs and 11 glyphs are 43 cells, so (43 + 7) / 8 = 6 rows and a
  // canvas of 786 by 590 pixels.
  const int rows = (cells + kColumns - 1) / kColumns;
  Canvas canvas(kGap + kColumns * kCell, kGap + rows * kCell);
  int cell = 0;
  // Hands out the next cell's top-left corner, row by row. Cell 9 is column 1 of row 1, so both
  // coordinates are 2 + 98 = 100.
  auto next = [&](int& x, int& y) {
    x = kGap + (cell % kColumns) * kCell;
    y = kGap + (cell / kColumns) * kCell;
    ++cell;
  };
  // Atlas pixels per board unit of a resting marker.
  const float pixels = kSide / (2.0f * std::max(1.0f, look.radius));
  glyphPixels = look.fontSize * pixels;
  const int glyphSize = std::max(1, static_cast<int>(std::lround(glyphPixels)));
  const float outer = kSide * 0.5f - 0.5f;
  const float inner = std::max(0.0f, outer - look.ringWidth * pixels);
  // The ring is a full disc with the smaller fill laid over it, so the order of the two calls
  // matters.
  auto disc = [&](int x, int y, bool overfull) {
    canvas.Disc(x, y, outer, look.ring);
    canvas.Disc(x, y, inner, overfull ? look.overfullFill : look.fill);
  };
  const bool font = engine::Fonts::IsAvailable();
  for (int count = kLeast; count <= kMost; ++count) {
    int x = 0, y = 0;
    next(x, y);
    disc(x, y, count <= 0);
    if (auto run = font ? engine::Fonts::RenderRun(glyphSize, std::to_string(count)) : nullptr) {
      canvas.Run(x + (kSide - run->Width()) / 2, y + (kSide - run->Height()) / 2, *run,
                 count <= 0 ? look.overfullLabel : look.label);
      // Set by a number that rendered. Without a font it stays false, and Marker refuses even the
      // cells whose discs were painted here.
      hasMarkers = true;
    }
    markers[static_cast<std::size_t>(count - kLeast)] = canvas.Sprite(x, y, kSide, kSide);
  }
  for (bool overfull : {false, true}) {
    int x = 0, y = 0;
    next(x, y);
    disc(x, y, overfull);
    discs[overfull ? 1 : 0] = canvas.Sprite(x, y, kSide, kSide);
  }
  for (std::size_t i = 0; i < kGlyphs.size(); ++i) {
    int x = 0, y = 0;
    next(x, y);
    auto run = font ? engine::Fonts::RenderRun(glyphSize, std::string(1, kGlyphs[i])) : nullptr;
    if (!run) continue;
    // Cuts the sprite to its cell, so an oversized glyph does not sample the one beside it.
    const int w = std::min(run->Width(), kSide), h = std::min(run->Height(), kSide);
    canvas.Run(x, y, *run, engine::Color::White());
    glyphs[i] = canvas.Sprite(x, y, w, h);
    hasGlyph[i] = true;
  }
  texture = engine::Texture::FromRgba(canvas.width, canvas.height, std::move(canvas.pixels));
}

}  // namespace plenora

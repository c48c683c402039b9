/*
 * Draws a disc and eleven characters into one row of pixels and hands the result over as a texture
 * with a sprite per piece. The constructor works in two passes: it renders the runs to learn the
 * atlas size, then copies them in to the right of the disc. Shared builds the single instance on
 * demand and Reset drops it, so a reference taken earlier must not be used afterwards.
 */
#include "board/elements/PuzzleDigitAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/Texture.h"

namespace plenora {

namespace {
constexpr int kDisc = 64;   // the disc's side in pixels
constexpr int kGap = 2;     // keeps filtering from bleeding between sprites
std::unique_ptr<PuzzleDigitAtlas>& Instance() {
  static std::unique_ptr<PuzzleDigitAtlas> atlas;
  return atlas;
}
}  // namespace

const PuzzleDigitAtlas& PuzzleDigitAtlas::Shared() {
  auto& atlas = Instance();
  if (!atlas) atlas.reset(new PuzzleDigitAtlas());
  return *atlas;
}

void PuzzleDigitAtlas::Reset() { Instance().reset(); }

const PuzzleDigitAtlas::Sprite* PuzzleDigitAtlas::Glyph(char c) const {
  // The position in kGlyphs is also the index into both arrays: '7' gives 7 and '-' gives 10. A
  // character whose run could not be rendered has no flag set and gives nullptr.
  const auto at = kGlyphs.find(c);
  if (at == std::string_view::npos || !hasGlyph[at]) return nullptr;
  return &glyphs[at];
}

PuzzleDigitAtlas::PuzzleDigitAtlas() {
  std::array<std::shared_ptr<engine::Texture>, kGlyphs.size()> runs;
  int width = kGap + kDisc + kGap;
  int height = kGap + kDisc + kGap;
  if (engine::Fonts::IsAvailable()) {
    for (std::size_t i = 0; i < kGlyphs.size(); ++i) {
      runs[i] = engine::Fonts::RenderRun(kPixelSize, std::string(1, kGlyphs[i]));
      if (!runs[i]) continue;
      width += runs[i]->Width() + kGap;
      height = std::max(height, kGap + runs[i]->Height() + kGap);
    }
  }
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  auto put = [&](int x, int y, std::uint8_t alpha) {
    auto* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    p[0] = p[1] = p[2] = 255;
    p[3] = alpha;
  };
  // With no runs the atlas is 68 by 68, and the disc at (2, 2) gets v from 1 - 66/68 = 0.029 to 1
  // - 2/68 = 0.971.
  auto sprite = [&](int x, int y, int w, int h) {
    // Pixel rows run top down; texture coordinates run bottom up.
    return Sprite{{static_cast<float>(x) / width, 1.0f - static_cast<float>(y + h) / height},
                  {static_cast<float>(x + w) / width, 1.0f - static_cast<float>(y) / height},
                  {static_cast<float>(w), static_cast<float>(h)}};
  };
  // The disc, with a one-pixel soft edge.
  const float centre = kDisc * 0.5f, radius = kDisc * 0.5f - 0.5f;
  for (int y = 0; y < kDisc; ++y)
    for (int x = 0; x < kDisc; ++x) {
      const float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
      // The coverage works out as 32 - d. A pixel in the first column beside the middle row has d
      // = 31.504, so coverage is 0.496 and alpha 126.
      const float coverage = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
      if (coverage > 0) put(kGap + x, kGap + y, static_cast<std::uint8_t>(std::lround(coverage * 255)));
    }
  disc = sprite(kGap, kGap, kDisc, kDisc);
  int x = kGap + kDisc + kGap;
  for (std::size_t i = 0; i < kGlyphs.size(); ++i) {
    const auto& run = runs[i];
    if (!run) continue;
    const auto& source = run->Pixels();
    for (int gy = 0; gy < run->Height(); ++gy)
      for (int gx = 0; gx < run->Width(); ++gx) {
        const std::uint8_t alpha = source[(static_cast<std::size_t>(gy) * static_cast<std::size_t>(run->Width()) +
                                           static_cast<std::size_t>(gx)) * 4 + 3];
        if (alpha) put(x + gx, kGap + gy, alpha);
      }
    glyphs[i] = sprite(x, kGap, run->Width(), run->Height());
    hasGlyph[i] = true;
    // This must advance exactly as the width did in the first pass, or put would write outside the
    // row.
    x += run->Width() + kGap;
  }
  texture = engine::Texture::FromRgba(width, height, std::move(pixels));
}

}  // namespace plenora

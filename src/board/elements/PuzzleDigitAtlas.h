#pragma once
// One texture holding a marker's disc and the glyphs of the numbers ("0"-"9" and "-") in the
// game's font, built at run time, so that every marker on the board draws from a single texture
// in a single batch. White with alpha coverage; the batch tints it.
#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Vec2.h"

namespace plenora {

namespace engine {
class Texture;
}

class PuzzleDigitAtlas {
 public:
  struct Sprite {
    engine::Vec2 uvMin, uvMax;  // y up
    engine::Vec2 size;          // in pixels of the atlas
  };

  // Shared by every board; built on first use. Without a font the digits are empty (the disc
  // still draws), the font's own log says why.
  static const PuzzleDigitAtlas& Shared();
  static void Reset();  // tests that change the font

  const std::shared_ptr<engine::Texture>& Texture() const { return texture; }
  const Sprite& Disc() const { return disc; }
  // The glyph of '0'-'9' or '-'; nullptr for anything else or without a font.
  const Sprite* Glyph(char c) const;
  float PixelSize() const { return static_cast<float>(kPixelSize); }

  static constexpr int kPixelSize = 64;  // glyphs are rendered at this size and scaled down

 private:
  PuzzleDigitAtlas();
  static constexpr std::string_view kGlyphs = "0123456789-";
  std::shared_ptr<engine::Texture> texture;
  Sprite disc;
  std::array<Sprite, 11> glyphs{};
  std::array<bool, 11> hasGlyph{};
};

}  // namespace plenora

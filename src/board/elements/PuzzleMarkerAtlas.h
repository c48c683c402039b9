#pragma once
// The texture every resting marker of a board draws from, built at run time from the game's
// font and the board's marker look: a finished marker (ring, fill and number) for each count a
// picture commonly shows, so that most markers are one quad; and for any other count a plain
// disc of each kind and white glyphs of "0"-"9" and "-", tinted when drawn.
#include <array>
#include <memory>
#include <string_view>

#include "board/elements/PuzzleMarkerLook.h"
#include "engine/core/Vec2.h"

namespace plenora {

namespace engine {
class Texture;
}

class PuzzleMarkerAtlas {
 public:
  struct Sprite {
    engine::Vec2 uvMin, uvMax;  // y up
    engine::Vec2 size;          // in pixels of the atlas
  };
  static constexpr int kLeast = -5;  // the range of counts drawn whole
  static constexpr int kMost = 24;
  static constexpr int kSide = 96;   // a marker's side in pixels

  // Boards of the same look share one atlas (one per level would rebuild it at every opening).
  static std::shared_ptr<const PuzzleMarkerAtlas> For(const PuzzleMarkerLook& look);
  explicit PuzzleMarkerAtlas(const PuzzleMarkerLook& look);

  const std::shared_ptr<engine::Texture>& Texture() const { return texture; }
  // The whole marker for `count`, or nullptr outside the range or without a font.
  const Sprite* Marker(int count) const;
  // Ring and fill only, for counts drawn from glyphs.
  const Sprite& Disc(bool overfull) const { return discs[overfull ? 1 : 0]; }
  // A white glyph of '0'-'9' or '-'; nullptr for anything else or without a font.
  const Sprite* Glyph(char c) const;
  // Glyph pixels per board unit of font size.
  float GlyphPixelsPerUnit() const { return glyphPixels / look.fontSize; }

 private:
  static constexpr std::string_view kGlyphs = "0123456789-";
  PuzzleMarkerLook look;
  float glyphPixels = 0;
  std::shared_ptr<engine::Texture> texture;
  std::array<Sprite, kMost - kLeast + 1> markers{};
  bool hasMarkers = false;
  std::array<Sprite, 2> discs{};
  std::array<Sprite, kGlyphs.size()> glyphs{};
  std::array<bool, kGlyphs.size()> hasGlyph{};
};

}  // namespace plenora

#pragma once
// The game's one palette: every colour the scenes draw with, by what it is. The looks of the
// screens (ui_palette, collection_look, challenge_look, gameplay_look, rewards_look, screens_look) name
// these for their own parts. The "dark" style's counterparts are at the end: the styling of a
// built screen (scenes/ui/Styling) gives each element a row of both.
#include <optional>

#include "engine/core/Color.h"

namespace plenora::palette {

// Grounds and cards.
inline constexpr engine::Color kPaper{0.957f, 0.945f, 0.918f};       // soft warm paper
inline constexpr engine::Color kBoard{0.953f, 0.949f, 0.937f};       // behind the puzzle
inline constexpr engine::Color kHeader{0.984f, 0.976f, 0.961f};
inline constexpr engine::Color kPlaceholder{0.949f, 0.937f, 0.910f};
inline constexpr engine::Color kTile{0.965f, 0.957f, 0.937f};
inline constexpr engine::Color kIconDisc{0.96f, 0.94f, 0.90f};
inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kPictureMat{0.925f, 0.937f, 0.953f};  // under a finished picture: white parts still show
inline constexpr engine::Color kPill{1.0f, 1.0f, 1.0f, 0.92f};
inline constexpr engine::Color kQuiet{0.92f, 0.93f, 0.95f};          // the other button
inline constexpr engine::Color kTrack{0.90f, 0.91f, 0.94f};
inline constexpr engine::Color kUnaffordable{0.80f, 0.82f, 0.86f};
inline constexpr engine::Color kSwitchOff{0.62f, 0.65f, 0.70f};   // a switch that is off, on every ground
inline constexpr engine::Color kLockedVeil{0.93f, 0.92f, 0.90f, 0.82f};
inline constexpr engine::Color kDim{0.10f, 0.12f, 0.16f, 0.40f};     // behind pop-ups
inline constexpr engine::Color kShadow{0.16f, 0.14f, 0.10f, 0.10f};

// Inks.
inline constexpr engine::Color kInk{0.18f, 0.20f, 0.25f};            // titles, messages, numbers
inline constexpr engine::Color kDarkLine{0.22f, 0.24f, 0.29f};       // lines, rings, arrows, button icons
inline constexpr engine::Color kMutedInk{0.45f, 0.48f, 0.54f};
inline constexpr engine::Color kLockInk{0.55f, 0.56f, 0.60f};

// Accents.
inline constexpr engine::Color kAccent{0.29f, 0.56f, 0.89f};         // the main button, the selection, prices
inline constexpr engine::Color kGem{0.33f, 0.72f, 0.93f};            // the gem's own blue
inline constexpr engine::Color kGreen{0.30f, 0.74f, 0.55f};          // video and gift buttons
inline constexpr engine::Color kCoral{0.98f, 0.60f, 0.45f};
inline constexpr engine::Color kVideoBadge{0.96f, 0.45f, 0.36f};     // the map's video badge
inline constexpr engine::Color kMint{0.45f, 0.78f, 0.70f};
inline constexpr engine::Color kYellow{0.99f, 0.80f, 0.40f};
inline constexpr engine::Color kGold{0.99f, 0.80f, 0.36f};
inline constexpr engine::Color kHint{0.99f, 0.78f, 0.30f};
inline constexpr engine::Color kWarmGold{0.99f, 0.71f, 0.26f};       // the rank bar
inline constexpr engine::Color kSparkle{1.0f, 0.86f, 0.45f};
inline constexpr engine::Color kRed{0.89f, 0.33f, 0.31f};            // a wrong line, a badge
inline constexpr engine::Color kOverfull{0.97f, 0.84f, 0.82f};
inline constexpr engine::Color kRuby{0.91f, 0.29f, 0.40f};           // the daily gem star
inline constexpr engine::Color kBronze{0.82f, 0.55f, 0.36f};         // the daily cups, the chests
inline constexpr engine::Color kDarkBronze{0.71f, 0.45f, 0.29f};     // the chests' lids
inline constexpr engine::Color kSilver{0.66f, 0.71f, 0.78f};

// The "dark" style: night grounds and cards, light inks; accents and pictures keep their colours.
namespace dark {
inline constexpr engine::Color kPaper{0.102f, 0.110f, 0.133f};
inline constexpr engine::Color kBoard{0.090f, 0.098f, 0.118f};
inline constexpr engine::Color kHeader{0.137f, 0.149f, 0.176f};
inline constexpr engine::Color kPlaceholder{0.176f, 0.188f, 0.220f};
inline constexpr engine::Color kTile{0.157f, 0.169f, 0.200f};
inline constexpr engine::Color kIconDisc{0.200f, 0.212f, 0.247f};
inline constexpr engine::Color kCard{0.165f, 0.176f, 0.212f};
inline constexpr engine::Color kPill{0.165f, 0.176f, 0.212f, 0.92f};
inline constexpr engine::Color kQuiet{0.235f, 0.251f, 0.294f};
inline constexpr engine::Color kTrack{0.227f, 0.243f, 0.282f};
inline constexpr engine::Color kUnaffordable{0.333f, 0.349f, 0.392f};
inline constexpr engine::Color kLockedVeil{0.102f, 0.110f, 0.133f, 0.82f};
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr engine::Color kShadow{0.0f, 0.0f, 0.0f, 0.30f};
inline constexpr engine::Color kInk{0.925f, 0.933f, 0.949f};
inline constexpr engine::Color kLine{0.820f, 0.839f, 0.878f};       // the board's lines, icons
inline constexpr engine::Color kMutedInk{0.659f, 0.686f, 0.737f};
inline constexpr engine::Color kLockInk{0.580f, 0.600f, 0.650f};
inline constexpr engine::Color kOverfull{0.420f, 0.220f, 0.220f};
}  // namespace dark

// The "dark" counterpart of a palette colour, for a shape (`text` false) or a text label; none
// for colours the style keeps (accents, white text on the coloured buttons, pictures).
inline std::optional<engine::Color> DarkOf(engine::Color c, bool text) {
  if (c == kInk || c == kDarkLine) return text ? dark::kInk : dark::kLine;
  if (c == kMutedInk) return dark::kMutedInk;
  if (c == kLockInk) return dark::kLockInk;
  if (text) return std::nullopt;
  if (c == kPaper) return dark::kPaper;
  if (c == kBoard) return dark::kBoard;
  if (c == kHeader) return dark::kHeader;
  if (c == kPlaceholder) return dark::kPlaceholder;
  if (c == kTile) return dark::kTile;
  if (c == kIconDisc) return dark::kIconDisc;
  if (c == kWhite) return dark::kCard;
  // A card a little see-through is still a card; fainter white is a highlight and stays.
  if (c.WithAlpha(1.0f) == kWhite && c.a >= 0.8f) return dark::kCard.WithAlpha(c.a);
  if (c == kPictureMat) return dark::kTile;
  if (c == kPill) return dark::kPill;
  if (c == kQuiet) return dark::kQuiet;
  if (c == kTrack) return dark::kTrack;
  if (c == kUnaffordable) return dark::kUnaffordable;
  if (c == kLockedVeil) return dark::kLockedVeil;
  if (c == kDim) return dark::kDim;
  if (c == kShadow) return dark::kShadow;
  if (c == kOverfull) return dark::kOverfull;
  return std::nullopt;
}

}  // namespace plenora::palette

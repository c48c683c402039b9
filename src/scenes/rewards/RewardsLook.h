#pragma once
// Colours and sizes of the reward pieces, in the calm palette of the pop-ups.
#include "engine/core/Color.h"
#include "scenes/ui/Palette.h"

// The colours are the one palette's (scenes/ui/Palette.h), named for the reward pieces.
namespace plenora::rewards_look {

inline constexpr engine::Color kGem = palette::kGem;          // the gem's own blue
inline constexpr engine::Color kPill = palette::kPill;
inline constexpr engine::Color kTrack = palette::kTrack;
inline constexpr engine::Color kFill = palette::kWarmGold;         // the rank bar: warm gold
inline constexpr engine::Color kIconDisc = palette::kIconDisc;
inline constexpr engine::Color kArrow = palette::kDarkLine;
inline constexpr engine::Color kFlash = palette::kSparkle;
inline constexpr engine::Color kFree = palette::kGreen;         // the first-panel gift button

// The multiplier cells from the edge to the middle: calm to hot.
inline constexpr engine::Color kCells[] = {palette::kMint, palette::kAccent, palette::kCoral, palette::kAccent, palette::kMint};

inline constexpr float kMaxArrowAngle = 64.0f;

}  // namespace plenora::rewards_look

#pragma once
// The offer and shop colours, beside the pop-ups' calm palette: video buttons are green, gem
// prices blue like the gems, sparkles warm gold.
#include "engine/core/Color.h"
#include "scenes/ui/Palette.h"

// The colours are the one palette's (scenes/ui/Palette.h), named for the offers and the shop.
namespace plenora::screens_look {

inline constexpr engine::Color kVideo = palette::kGreen;
inline constexpr engine::Color kGem = palette::kGem;
inline constexpr engine::Color kPrice = palette::kAccent;
inline constexpr engine::Color kUnaffordable = palette::kUnaffordable;
inline constexpr engine::Color kSparkle = palette::kSparkle;
inline constexpr engine::Color kTile = palette::kTile;
inline constexpr engine::Color kRibbon = palette::kCoral;
inline constexpr engine::Color kHint = palette::kHint;

}  // namespace plenora::screens_look

#pragma once
// The calm, flat look of the game's pop-ups and loaders.
#include "engine/core/Color.h"
#include "scenes/ui/Palette.h"

// The colours are the one palette's (scenes/ui/Palette.h), named for the pop-ups.
namespace plenora::ui_palette {

inline constexpr engine::Color kCurtain = palette::kPaper;        // soft warm paper
inline constexpr engine::Color kDim = palette::kDim;        // behind pop-ups
inline constexpr engine::Color kCard = palette::kWhite;
inline constexpr engine::Color kInk = palette::kInk;               // titles and messages
inline constexpr engine::Color kMutedInk = palette::kMutedInk;
inline constexpr engine::Color kAccent = palette::kAccent;            // the main button
inline constexpr engine::Color kQuiet = palette::kQuiet;             // the other button
inline constexpr engine::Color kTriangleA = palette::kCoral;
inline constexpr engine::Color kTriangleB = palette::kMint;
inline constexpr engine::Color kTriangleC = palette::kYellow;

inline constexpr float kCardRadius = 48.0f;
inline constexpr float kButtonRadius = 70.0f;
inline constexpr float kShowSeconds = 0.3f;
inline constexpr float kHideSeconds = 0.22f;

}  // namespace plenora::ui_palette

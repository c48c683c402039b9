#pragma once
// The board's calm look: soft background, white markers with dark numbers, thin dark lines.
#include "board/elements/PuzzleMarkersBatch.h"
#include "engine/core/Color.h"
#include "scenes/ui/Palette.h"

// The colours are the one palette's (scenes/ui/Palette.h), named for the board.
namespace plenora::gameplay_look {

inline constexpr engine::Color kBackground = palette::kBoard;
inline constexpr engine::Color kInk = palette::kInk;
inline constexpr engine::Color kLine = palette::kDarkLine;
inline constexpr engine::Color kWrongLine = palette::kRed;
inline constexpr engine::Color kMarker = palette::kWhite;
inline constexpr engine::Color kMarkerRing = palette::kDarkLine;
inline constexpr engine::Color kSelected = palette::kAccent;
inline constexpr engine::Color kOverfull = palette::kOverfull;
inline constexpr engine::Color kButton = palette::kWhite;
inline constexpr engine::Color kButtonInk = palette::kDarkLine;
inline constexpr engine::Color kHint = palette::kHint;
inline constexpr engine::Color kBadge = palette::kRed;

inline constexpr float kLineWidth = 6.0f;
// A radius, so the vertex marker is built 60 wide, ten times the line width.
inline constexpr float kMarkerRadius = 30.0f;
inline constexpr float kButtonSize = 150.0f;

// Resting markers, as the batch draws them; the marker template's clips use the same colours.
inline PuzzleMarkerLook MarkerLook() {
  PuzzleMarkerLook look;
  look.ring = kMarkerRing;
  look.fill = kMarker;
  look.label = kInk;
  look.overfullFill = kOverfull;
  look.overfullLabel = kWrongLine;
  look.ringWidth = 3.0f;
  look.fontSize = 30.0f;
  look.radius = kMarkerRadius;
  return look;
}

}  // namespace plenora::gameplay_look

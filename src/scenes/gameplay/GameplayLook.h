/*
 * Holds the colours and sizes shared by the gameplay builders. Several names have equal values,
 * such as kLine, kMarkerRing and kButtonInk, but each is its own constant, so changing one leaves
 * the others as they are.
 */
#pragma once
// The board's calm look: soft background, white markers with dark numbers, thin dark lines.
#include "engine/core/Color.h"

namespace plenora::gameplay_look {

inline constexpr engine::Color kBackground{0.953f, 0.949f, 0.937f};
inline constexpr engine::Color kInk{0.17f, 0.19f, 0.24f};
inline constexpr engine::Color kLine{0.22f, 0.24f, 0.29f};
inline constexpr engine::Color kWrongLine{0.89f, 0.33f, 0.31f};
inline constexpr engine::Color kMarker{1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kMarkerRing{0.22f, 0.24f, 0.29f};
inline constexpr engine::Color kSelected{0.29f, 0.56f, 0.89f};
inline constexpr engine::Color kOverfull{0.97f, 0.84f, 0.82f};
inline constexpr engine::Color kButton{1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kButtonInk{0.22f, 0.24f, 0.29f};
inline constexpr engine::Color kHint{0.99f, 0.78f, 0.30f};
inline constexpr engine::Color kBadge{0.89f, 0.33f, 0.31f};

inline constexpr float kLineWidth = 6.0f;
// A radius, so the vertex marker is built 60 wide, ten times the line width.
inline constexpr float kMarkerRadius = 30.0f;
inline constexpr float kButtonSize = 150.0f;

}  // namespace plenora::gameplay_look

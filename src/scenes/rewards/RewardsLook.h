#pragma once
// Colours and sizes of the reward pieces, in the calm palette of the pop-ups.
#include "engine/core/Color.h"

namespace plenora::rewards_look {

inline constexpr engine::Color kGem{0.33f, 0.72f, 0.93f};          // the gem's own blue
inline constexpr engine::Color kPill{1.0f, 1.0f, 1.0f, 0.92f};
inline constexpr engine::Color kTrack{0.90f, 0.91f, 0.94f};
inline constexpr engine::Color kFill{0.99f, 0.71f, 0.26f};         // the rank bar: warm gold
inline constexpr engine::Color kIconDisc{0.96f, 0.94f, 0.90f};
inline constexpr engine::Color kArrow{0.22f, 0.24f, 0.29f};
inline constexpr engine::Color kFlash{1.0f, 0.86f, 0.45f};
inline constexpr engine::Color kFree{0.30f, 0.74f, 0.55f};         // the first-panel gift button

// The multiplier cells from the edge to the middle: calm to hot.
inline constexpr engine::Color kCells[] = {
    {0.45f, 0.78f, 0.70f}, {0.29f, 0.56f, 0.89f}, {0.98f, 0.60f, 0.45f}, {0.29f, 0.56f, 0.89f}, {0.45f, 0.78f, 0.70f}};

inline constexpr float kMaxArrowAngle = 64.0f;

}  // namespace plenora::rewards_look

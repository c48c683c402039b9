/*
 * Shared colours and sizes that the collection scene and its templates take by name, so one edit
 * here reaches each place that uses them.
 */
#pragma once
// The map's look: warm paper, white picture cards with soft shadows, one blue accent.
#include "engine/core/Color.h"

namespace plenora::collection_look {

inline constexpr engine::Color kPaper{0.957f, 0.945f, 0.918f};
inline constexpr engine::Color kHeader{0.984f, 0.976f, 0.961f};
inline constexpr engine::Color kCard{1.0f, 1.0f, 1.0f};
// The fourth number is alpha, so at 0.10 the shadow just tints what lies beneath it.
inline constexpr engine::Color kShadow{0.16f, 0.14f, 0.10f, 0.10f};
inline constexpr engine::Color kPlaceholder{0.949f, 0.937f, 0.910f};
inline constexpr engine::Color kInk{0.18f, 0.20f, 0.25f};
inline constexpr engine::Color kMutedInk{0.52f, 0.54f, 0.58f};
inline constexpr engine::Color kAccent{0.29f, 0.56f, 0.89f};
inline constexpr engine::Color kLockedVeil{0.93f, 0.92f, 0.90f, 0.82f};
inline constexpr engine::Color kLockInk{0.55f, 0.56f, 0.60f};
inline constexpr engine::Color kVideo{0.96f, 0.45f, 0.36f};
inline constexpr engine::Color kGold{0.99f, 0.80f, 0.36f};
inline constexpr engine::Color kTabBar{1.0f, 1.0f, 1.0f};

inline constexpr float kCardRadius = 44.0f;
// The map and the challenge panel give up this height plus the tab bar's, 300 + 210 = 510 units.
inline constexpr float kHeaderHeight = 300.0f;
inline constexpr float kTabBarHeight = 210.0f;

}  // namespace plenora::collection_look

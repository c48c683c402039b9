#pragma once
// The calm, flat look of the game's pop-ups and loaders.
#include "engine/core/Color.h"

namespace plenora::ui_palette {

inline constexpr engine::Color kCurtain{0.957f, 0.945f, 0.918f};        // soft warm paper
inline constexpr engine::Color kDim{0.10f, 0.12f, 0.16f, 0.40f};        // behind pop-ups
inline constexpr engine::Color kCard{1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kInk{0.18f, 0.20f, 0.25f};               // titles and messages
inline constexpr engine::Color kMutedInk{0.45f, 0.48f, 0.54f};
inline constexpr engine::Color kAccent{0.29f, 0.56f, 0.89f};            // the main button
inline constexpr engine::Color kQuiet{0.92f, 0.93f, 0.95f};             // the other button
inline constexpr engine::Color kTriangleA{0.98f, 0.60f, 0.45f};
inline constexpr engine::Color kTriangleB{0.45f, 0.78f, 0.70f};
inline constexpr engine::Color kTriangleC{0.99f, 0.80f, 0.40f};

inline constexpr float kCardRadius = 48.0f;
inline constexpr float kButtonRadius = 70.0f;
inline constexpr float kShowSeconds = 0.3f;
inline constexpr float kHideSeconds = 0.22f;

}  // namespace plenora::ui_palette

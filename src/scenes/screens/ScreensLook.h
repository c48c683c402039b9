#pragma once
// The offer and shop colours, beside the pop-ups' calm palette: video buttons are green, gem
// prices blue like the gems, sparkles warm gold.
#include "engine/core/Color.h"

namespace plenora::screens_look {

inline constexpr engine::Color kVideo{0.30f, 0.74f, 0.55f};
inline constexpr engine::Color kGem{0.33f, 0.72f, 0.93f};
inline constexpr engine::Color kPrice{0.29f, 0.56f, 0.89f};
inline constexpr engine::Color kUnaffordable{0.80f, 0.82f, 0.86f};
inline constexpr engine::Color kSparkle{1.0f, 0.86f, 0.45f};
inline constexpr engine::Color kTile{0.965f, 0.957f, 0.937f};
inline constexpr engine::Color kRibbon{0.98f, 0.60f, 0.45f};
inline constexpr engine::Color kHint{0.99f, 0.78f, 0.30f};

}  // namespace plenora::screens_look

#pragma once
// The map's look: warm paper, white picture cards with soft shadows, one blue accent.
#include "engine/core/Color.h"
#include "scenes/ui/Palette.h"

// The colours are the one palette's (scenes/ui/Palette.h), named for the map.
namespace plenora::collection_look {

inline constexpr engine::Color kPaper = palette::kPaper;
inline constexpr engine::Color kHeader = palette::kHeader;
inline constexpr engine::Color kCard = palette::kWhite;
inline constexpr engine::Color kPictureMat = palette::kPictureMat;
inline constexpr engine::Color kShadow = palette::kShadow;
inline constexpr engine::Color kPlaceholder = palette::kPlaceholder;
inline constexpr engine::Color kInk = palette::kInk;
inline constexpr engine::Color kMutedInk = palette::kMutedInk;
inline constexpr engine::Color kAccent = palette::kAccent;
inline constexpr engine::Color kLockedVeil = palette::kLockedVeil;
inline constexpr engine::Color kLockInk = palette::kLockInk;
inline constexpr engine::Color kVideo = palette::kVideoBadge;
inline constexpr engine::Color kGold = palette::kGold;
inline constexpr engine::Color kTabBar = palette::kWhite;

inline constexpr float kCardRadius = 44.0f;
inline constexpr float kHeaderHeight = 300.0f;
inline constexpr float kTabBarHeight = 210.0f;
inline constexpr float kSafeBottomRise = 40.0f;  // the tab bar over a bottom inset

}  // namespace plenora::collection_look

#pragma once
// The calendar's own parts beside the map's: the two stars and the three cups.
#include "engine/core/Color.h"
#include "scenes/ui/Palette.h"

// The colours are the one palette's (scenes/ui/Palette.h), named for the calendar.
namespace plenora::challenge_look {

inline constexpr engine::Color kGemStar = palette::kRuby;
inline constexpr engine::Color kGoldStar = palette::kWarmGold;
inline constexpr engine::Color kBronze = palette::kBronze;
inline constexpr engine::Color kSilver = palette::kSilver;
inline constexpr engine::Color kGoldCup = palette::kHint;
inline constexpr engine::Color kCupLocked = palette::kUnaffordable;
inline constexpr engine::Color kLockedCupPicture = palette::kLockInk.WithAlpha(0.45f);  // a cup still to win
inline constexpr engine::Color kTrack = palette::kTrack;
inline constexpr engine::Color kFaintPicture = palette::kWhite.WithAlpha(0.22f);  // a day still to make

inline constexpr float kCupBarHeight = 290.0f;

}  // namespace plenora::challenge_look

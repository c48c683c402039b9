#pragma once
// The game's one palette: every colour the scenes draw with, by what it is. The looks of the
// screens (ui_palette, collection_look, challenge_look, gameplay_look, rewards_look, screens_look) name these
// for their own parts, so a style (the dark one of a later issue) changes them here only.
#include "engine/core/Color.h"

namespace plenora::palette {

// Grounds and cards.
inline constexpr engine::Color kPaper{0.957f, 0.945f, 0.918f};       // soft warm paper
inline constexpr engine::Color kBoard{0.953f, 0.949f, 0.937f};       // behind the puzzle
inline constexpr engine::Color kHeader{0.984f, 0.976f, 0.961f};
inline constexpr engine::Color kPlaceholder{0.949f, 0.937f, 0.910f};
inline constexpr engine::Color kTile{0.965f, 0.957f, 0.937f};
inline constexpr engine::Color kIconDisc{0.96f, 0.94f, 0.90f};
inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kPictureMat{0.925f, 0.937f, 0.953f};  // under a finished picture: white parts still show
inline constexpr engine::Color kPill{1.0f, 1.0f, 1.0f, 0.92f};
inline constexpr engine::Color kQuiet{0.92f, 0.93f, 0.95f};          // the other button
inline constexpr engine::Color kTrack{0.90f, 0.91f, 0.94f};
inline constexpr engine::Color kUnaffordable{0.80f, 0.82f, 0.86f};
inline constexpr engine::Color kLockedVeil{0.93f, 0.92f, 0.90f, 0.82f};
inline constexpr engine::Color kDim{0.10f, 0.12f, 0.16f, 0.40f};     // behind pop-ups
inline constexpr engine::Color kShadow{0.16f, 0.14f, 0.10f, 0.10f};

// Inks.
inline constexpr engine::Color kInk{0.18f, 0.20f, 0.25f};            // titles, messages, numbers
inline constexpr engine::Color kDarkLine{0.22f, 0.24f, 0.29f};       // lines, rings, arrows, button icons
inline constexpr engine::Color kMutedInk{0.45f, 0.48f, 0.54f};
inline constexpr engine::Color kLockInk{0.55f, 0.56f, 0.60f};

// Accents.
inline constexpr engine::Color kAccent{0.29f, 0.56f, 0.89f};         // the main button, the selection, prices
inline constexpr engine::Color kGem{0.33f, 0.72f, 0.93f};            // the gem's own blue
inline constexpr engine::Color kGreen{0.30f, 0.74f, 0.55f};          // video and gift buttons
inline constexpr engine::Color kCoral{0.98f, 0.60f, 0.45f};
inline constexpr engine::Color kVideoBadge{0.96f, 0.45f, 0.36f};     // the map's video badge
inline constexpr engine::Color kMint{0.45f, 0.78f, 0.70f};
inline constexpr engine::Color kYellow{0.99f, 0.80f, 0.40f};
inline constexpr engine::Color kGold{0.99f, 0.80f, 0.36f};
inline constexpr engine::Color kHint{0.99f, 0.78f, 0.30f};
inline constexpr engine::Color kWarmGold{0.99f, 0.71f, 0.26f};       // the rank bar
inline constexpr engine::Color kSparkle{1.0f, 0.86f, 0.45f};
inline constexpr engine::Color kRed{0.89f, 0.33f, 0.31f};            // a wrong line, a badge
inline constexpr engine::Color kOverfull{0.97f, 0.84f, 0.82f};
inline constexpr engine::Color kRuby{0.91f, 0.29f, 0.40f};           // the daily gem star
inline constexpr engine::Color kBronze{0.82f, 0.55f, 0.36f};         // the daily cups, the chests
inline constexpr engine::Color kDarkBronze{0.71f, 0.45f, 0.29f};     // the chests' lids
inline constexpr engine::Color kSilver{0.66f, 0.71f, 0.78f};

}  // namespace plenora::palette

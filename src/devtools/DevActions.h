#pragma once
// What the developer panel and its console can do to the running game. Every change of the
// player's progress goes through the Inventory's own setters, which save the file as the game
// does; each action answers a line for the console (and the panel's status line).
#include <optional>
#include <string>

#include "engine/platform/clock/LocalDateTime.h"

namespace plenora::devtools {

struct DevResult {
  bool ok = false;
  std::string message;
};

// The player's counters; negative values are refused.
DevResult SetGems(int value);
DevResult SetHints(int value);
DevResult SetKeys(int value);
DevResult SetExperience(int value);
// The experience at which rank `index` (0-based) begins.
DevResult SetRank(int index);
DevResult SetStyle(const std::string& style);
DevResult CompleteLevel(const std::string& levelId);
DevResult CompleteTutorial(const std::string& tutorialId);
DevResult ResetTutorials();
// Every level and the daily challenge count as unlocked while on (for this run).
DevResult SetContentOpen(bool open);

// A remote value for this run only, asked before every source; an empty text clears it.
DevResult OverrideRemoteValue(const std::string& key, const std::string& text);

// Places.
DevResult EnterLevel(const std::string& levelId);
// The daily level of `day` (the game clock's day when none).
DevResult EnterDaily(std::optional<engine::DateTime> day);
DevResult EnterMap();
// Adds the open segment's missing lines on the board, through the controller.
DevResult CompleteSegment();
DevResult SetAutoPlayer(bool on);
bool IsAutoPlayerOn();

// The game clock: it goes on from the new moment with the game's unscaled time.
DevResult SetNow(engine::DateTime now);
DevResult ShiftClock(engine::DateTicks by);

}  // namespace plenora::devtools

#pragma once
// Date-times of the save file: local wall time written as ISO 8601 with a fraction of seconds
// (up to 7 digits, trailing zeros dropped) and the local offset, e.g.
// "2024-03-05T14:07:09.1234567+01:00".
#include <optional>
#include <string>
#include <string_view>

#include "progress/ChallengeDate.h"

namespace plenora {

class IsoDateTime {
 public:
  // The game clock's local time (the machine's, or the one a run was started at).
  static DateTime LocalNow();
  static std::string FormatLocal(DateTime local);
  // Accepts an offset or "Z" (converted to this machine's local time), or none (taken as local
  // time as it stands); nothing when malformed.
  static std::optional<DateTime> Parse(std::string_view text);
};

}  // namespace plenora

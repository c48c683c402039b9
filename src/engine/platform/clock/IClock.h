#pragma once
// The one reading of the local date and time: the calendar, its timers, daily stars and
// reminders all ask here, so a run started at another moment (--now) or a test's fake clock
// moves all of them together.
#include "engine/platform/clock/LocalDateTime.h"

namespace plenora::engine {

class IClock {
 public:
  virtual ~IClock() = default;
  virtual DateTime LocalNow() const = 0;
};

}  // namespace plenora::engine

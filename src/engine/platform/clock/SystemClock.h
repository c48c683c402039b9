#pragma once
// The machine's local time.
#include "engine/platform/clock/IClock.h"

namespace plenora::engine {

class SystemClock : public IClock {
 public:
  DateTime LocalNow() const override;
  // The local wall time of an instant on this machine.
  static DateTime ToLocal(std::chrono::sys_time<DateTicks> instant);
};

}  // namespace plenora::engine

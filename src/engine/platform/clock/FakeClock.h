#pragma once
// The tests' clock: stands still until set or advanced.
#include "engine/platform/clock/IClock.h"

namespace plenora::engine {

class FakeClock : public IClock {
 public:
  explicit FakeClock(DateTime now = {}) : now_(now) {}
  DateTime LocalNow() const override { return now_; }
  void Set(DateTime now) { now_ = now; }
  template <class Duration>
  void Advance(Duration by) {
    now_ += std::chrono::duration_cast<DateTicks>(by);
  }

 private:
  DateTime now_;
};

}  // namespace plenora::engine

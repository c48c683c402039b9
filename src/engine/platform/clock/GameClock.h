#pragma once
// A clock that starts at a chosen local time and then runs with the game's own unscaled time,
// so a headless run at a fixed frame time sees the same moments on every run.
#include "engine/platform/clock/IClock.h"

namespace plenora::engine {

class GameClock : public IClock {
 public:
  explicit GameClock(DateTime start) : start_(start) {}
  DateTime LocalNow() const override;

 private:
  DateTime start_;
};

}  // namespace plenora::engine

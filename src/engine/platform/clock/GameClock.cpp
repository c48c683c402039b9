/*
 * Adds the engine's unscaled seconds, rounded to the nearest tick, to the start time; without a
 * current engine it answers the start itself.
 */
#include "engine/platform/clock/GameClock.h"

#include "engine/core/Engine.h"

namespace plenora::engine {

DateTime GameClock::LocalNow() const {
  const Engine* engine = Engine::Current();
  const double elapsed = engine ? engine->Time().unscaledTime : 0.0;
  return start_ + std::chrono::round<DateTicks>(std::chrono::duration<double>(elapsed));
}

}  // namespace plenora::engine

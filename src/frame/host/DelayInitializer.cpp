/*
 * A start-up step that waits for a configured time and does nothing else. FromJson() checks the
 * range when the settings are read, and Initialize() rounds the value to whole milliseconds before
 * awaiting.
 */
#include "frame/host/DelayInitializer.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/task/Awaitables.h"
#include "frame/host/AppCancellationTokenSource.h"
#include "frame/host/SettingsFields.h"

namespace plenora {

int DelayInitializer::DelayMilliseconds() const {
  // For example, 0.0625 s gives 62.5 and becomes 62 ms, while 0.1875 s gives 187.5 and becomes 188
  // ms.
  return static_cast<int>(std::nearbyint(static_cast<double>(delay) * 1000.0));  // halves to even
}

engine::Task<void> DelayInitializer::Initialize() {
  // Real time: a start-up wait does not stretch with the game's time scale.
  co_await engine::Delay(DelayMilliseconds() / 1000.0, engine::TimeKind::Unscaled,
                         AppCancellationTokenSource::GlobalToken());
}

std::shared_ptr<ScriptableInitializer> DelayInitializer::FromJson(const nlohmann::json& entry) {
  auto initializer = std::make_shared<DelayInitializer>();
  settings_fields::Read(entry, "delay", initializer->delay);
  // A NaN would pass both comparisons, hence the separate finite test. The upper limit keeps the
  // result at 3,600,000 ms or less, which fits an int.
  if (!std::isfinite(initializer->delay) || initializer->delay < 0 || initializer->delay > 3600)
    throw std::invalid_argument("delay must be between 0 and 3600 seconds");
  return initializer;
}

}  // namespace plenora

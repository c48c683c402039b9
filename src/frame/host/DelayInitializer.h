#pragma once
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "frame/host/IInitializer.h"

namespace plenora {

// Waits `delay` seconds (to the nearest millisecond, halves to even) on the global token.
class DelayInitializer final : public ScriptableInitializer {
 public:
  explicit DelayInitializer(float delaySeconds = 1.0f) : delay(delaySeconds) {}
  engine::Task<void> Initialize() override;
  int DelayMilliseconds() const;

  // Reads "delay"; a negative or non-finite delay is refused.
  static std::shared_ptr<ScriptableInitializer> FromJson(const nlohmann::json& entry);

  float delay;
};

}  // namespace plenora

#pragma once
#include "engine/task/Task.h"

namespace plenora {

// One step of start-up; it may register back ends in the host's container and may take time.
class IInitializer {
 public:
  virtual ~IInitializer() = default;
  virtual engine::Task<void> Initialize() = 0;
};

// An initializer listed in AppHostSettings, built from its JSON entry by InitializerRegistry.
class ScriptableInitializer : public IInitializer {};

}  // namespace plenora

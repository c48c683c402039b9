#pragma once
// What every tutorial step offers its controller.
#include <cstdint>

#include "engine/task/Task.h"

namespace plenora {

enum class TutorialStepState : std::int32_t { Hidden = 0, Shown = 1 };

class ITutorialStep {
 public:
  virtual ~ITutorialStep() = default;
  virtual TutorialStepState State() const = 0;
  // False when the step already was in the wanted state.
  virtual bool TryShow() = 0;
  virtual bool TryHide() = 0;
  // Completes once the step is hidden and whatever it showed has finished disappearing.
  virtual engine::Task<void> WaitForHide() = 0;
};

}  // namespace plenora

#pragma once
// Runs its initializers one after another, each awaited without blocking the frame loop. It runs
// at most once: a later call while it runs, or after it ended, completes at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/host/IInitializer.h"

namespace plenora {

enum class InitializationState : std::int32_t { Waiting = 0, InProgress = 1, Success = 2, Failed = 3 };

class InitializationPipeline final : public IInitializer {
 public:
  InitializationPipeline() = default;
  explicit InitializationPipeline(std::vector<std::shared_ptr<IInitializer>> initializers)
      : initializers_(std::move(initializers)) {}

  InitializationState State() const { return state_; }
  void AddInitializer(std::shared_ptr<IInitializer> initializer) { initializers_.push_back(std::move(initializer)); }
  // Fails with the first initializer's error (or OperationCanceled when the global token fired);
  // the later ones do not run.
  engine::Task<void> Initialize() override;

 private:
  std::vector<std::shared_ptr<IInitializer>> initializers_;
  InitializationState state_ = InitializationState::Waiting;
};

}  // namespace plenora

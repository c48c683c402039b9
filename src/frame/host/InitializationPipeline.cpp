/*
 * Runs a list of start-up steps in order, as a state machine that leaves Waiting once and never
 * returns to it. The state changes before the first step is awaited, so a call arriving while a
 * step is suspended returns without running anything.
 */
#include "frame/host/InitializationPipeline.h"

#include "engine/log/Log.h"
#include "frame/host/AppCancellationTokenSource.h"

namespace plenora {

engine::Task<void> InitializationPipeline::Initialize() {
  switch (state_) {
    case InitializationState::InProgress:
      engine::Log::Info("[InitializationPipeline] already in progress");
      co_return;
    case InitializationState::Success:
      engine::Log::Info("[InitializationPipeline] already ininitialized");
      co_return;
    case InitializationState::Failed:
      engine::Log::Info("[InitializationPipeline] already failed initialization");
      co_return;
    case InitializationState::Waiting:
      break;
  }
  state_ = InitializationState::InProgress;
  try {
    // The list may grow while it runs: the count is read again after every step.
    for (std::size_t i = 0; i < initializers_.size(); ++i) {
      // The local shared pointer keeps the step alive across the await, even if AddInitializer()
      // reallocates the list meanwhile.
      auto initializer = initializers_[i];
      co_await initializer->Initialize();
      // Checked after the last step too, so a cancellation during it ends in Failed, not Success.
      AppCancellationTokenSource::GlobalToken().ThrowIfCancellationRequested();
    }
  } catch (...) {
    state_ = InitializationState::Failed;
    throw;
  }
  state_ = InitializationState::Success;
}

}  // namespace plenora

#include "engine/task/TaskState.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/task/OperationCanceled.h"

namespace plenora::engine::detail {

void TaskStateBase::Finish() {
  done = true;
  auto pendingCallbacks = std::move(callbacks);
  callbacks.clear();
  for (auto& callback : pendingCallbacks) {
    try {
      callback();
    } catch (const std::exception& e) {
      Log::Error(std::string("Task completion callback failed: ") + e.what());
    }
  }
  // One at a time from the live list, so that a waiter cancelled meanwhile is not resumed twice.
  while (!continuations.empty()) {
    auto h = continuations.front();
    continuations.erase(continuations.begin());
    h.resume();
  }
}

void TaskStateBase::Abandon() {
  callbacks.clear();
  auto pending = std::move(continuations);
  continuations.clear();
  for (auto h : pending) h.destroy();
}

bool TaskStateBase::IsCanceled() const {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceled&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace plenora::engine::detail

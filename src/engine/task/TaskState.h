#pragma once
// The shared state behind a Task: result or exception, plus whoever waits for it.
// Main thread only.
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "engine/task/Cancellation.h"

namespace plenora::engine::detail {

struct TaskStateBase {
  bool done = false;
  std::exception_ptr error;
  std::vector<std::coroutine_handle<>> continuations;
  std::vector<std::function<void()>> callbacks;
  // The owner guard of the coroutine that produces this state (none for promises).
  CancellationToken producerGuard;

  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;

  bool RemoveContinuation(std::coroutine_handle<> h) {
    for (auto it = continuations.begin(); it != continuations.end(); ++it) {
      if (*it == h) {
        continuations.erase(it);
        return true;
      }
    }
    return false;
  }
  // Marks the state done, runs completion callbacks, then resumes the waiting coroutines in order.
  void Finish();
  // The producing coroutine was destroyed before it finished (engine shut down): nothing will
  // ever resume the waiters, so their frames are destroyed too rather than leaked.
  void Abandon();
  bool IsCanceled() const;
};

template <class T>
struct TaskState : TaskStateBase {
  std::optional<T> value;
};

template <>
struct TaskState<void> : TaskStateBase {};

}  // namespace plenora::engine::detail

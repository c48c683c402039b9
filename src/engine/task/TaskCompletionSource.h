#pragma once
// A promise that non-coroutine code completes: the way callbacks (HTTP replies, animation ends,
// button clicks) become something a task can await. Copies share one task. Completing it resumes
// the awaiting tasks at once, inside the call. When the last copy goes away without completing,
// the task ends with OperationCanceled rather than leaving its waiters hanging.
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/task/OperationCanceled.h"
#include "engine/task/Task.h"

namespace plenora::engine {

template <class T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : shared_(std::make_shared<Shared>()) {}

  Task<T> GetTask() const { return Task<T>(shared_->state); }
  bool IsCompleted() const { return shared_->state->done; }

  template <class U = T>
    requires(!std::is_void_v<U>)
  bool TrySetResult(U value) {
    if (IsCompleted()) return false;
    shared_->state->value.emplace(std::move(value));
    shared_->state->Finish();
    return true;
  }
  bool TrySetResult()
    requires std::is_void_v<T>
  {
    if (IsCompleted()) return false;
    shared_->state->Finish();
    return true;
  }
  bool TrySetException(std::exception_ptr error) {
    if (IsCompleted() || !error) return false;
    shared_->state->error = std::move(error);
    shared_->state->Finish();
    return true;
  }
  bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

 private:
  struct Shared {
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
    ~Shared() {
      if (state->done) return;
      state->error = std::make_exception_ptr(OperationCanceled("The operation was abandoned before it completed."));
      state->Finish();
    }
  };
  std::shared_ptr<Shared> shared_;
};

}  // namespace plenora::engine

#pragma once
// Lets a task run on its own. A failure is logged through the engine log with the task's name and
// ends only that task; cancellation ends it quietly.
#include <exception>
#include <string>
#include <utility>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"

namespace plenora::engine {

namespace detail {
void ReportTaskEnd(const std::exception_ptr& error, const std::string& name);

// `body` lives in this frame, so this frame must outlive the coroutine that body makes: only
// that coroutine takes the guard, and this one waits for it to end whatever happens.
template <class F>
Task<void> RunOwned(F body, CancellationToken guard) {
  Task<void> run = [&] {
    GuardScope scope(guard);
    return body();
  }();
  co_await std::move(run);
}
}  // namespace detail

template <class T>
void FireAndForget(Task<T> task, std::string name) {
  if (!task.IsValid()) return;
  auto state = task.SharedState();
  task.OnCompleted([state, name = std::move(name)] { detail::ReportTaskEnd(state->error, name); });
}

// Runs `body` (a callable answering a Task) with `guard` as its owner guard: once the guard fires,
// the task wakes from any wait with OperationCanceled. The callable is kept alive while it runs.
template <class F>
Task<void> StartGuarded(const CancellationToken& guard, F body) {
  CancellationToken none;
  detail::GuardScope unguarded(none);
  return detail::RunOwned(std::move(body), guard);
}

}  // namespace plenora::engine

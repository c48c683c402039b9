#pragma once
// Waits for every task of a set. The results come in the order of the tasks; when some fail,
// the first failure (in that order) is raised after all have ended.
#include <exception>
#include <vector>

#include "engine/task/Task.h"

namespace plenora::engine {

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
  std::exception_ptr first;
  for (auto& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

template <class T>
  requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::exception_ptr first;
  std::vector<T> results;
  results.reserve(tasks.size());
  for (auto& task : tasks) {
    try {
      results.push_back(co_await std::move(task));
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
  co_return results;
}

namespace detail {
template <class T>
Task<void> Discard(Task<T> task) {
  co_await std::move(task);
}
}  // namespace detail

// The same for tasks of mixed types whose results are not needed.
template <class... Ts>
  requires(sizeof...(Ts) > 0)
Task<void> WhenAll(Task<Ts>... tasks) {
  std::vector<Task<void>> all;
  (all.push_back(detail::Discard(std::move(tasks))), ...);
  co_await WhenAll(std::move(all));
}

}  // namespace plenora::engine

/*
 * Collects actions from any thread in one mutex-guarded list, which the main thread takes whole by
 * swapping it into a local vector. The lock covers only the list itself, not the running of
 * actions.
 */
#include "engine/task/MainThread.h"

#include <mutex>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace plenora::engine {
namespace {
struct Queue {
  std::mutex lock;
  std::vector<std::function<void()>> actions;
};
Queue& TheQueue() {
  static Queue queue;
  return queue;
}
}  // namespace

void MainThread::Post(std::function<void()> action) {
  if (!action) return;
  auto& q = TheQueue();
  std::lock_guard guard(q.lock);
  q.actions.push_back(std::move(action));
}

void MainThread::RunPending() {
  std::vector<std::function<void()>> batch;
  {
    auto& q = TheQueue();
    std::lock_guard guard(q.lock);
    // Actions run after this lock is released, so one that calls Post does not deadlock; its new
    // action lands in the emptied queue and waits for the next RunPending.
    batch.swap(q.actions);
  }
  for (auto& action : batch) {
    try {
      action();
    } catch (const std::exception& e) {
      Log::Error(std::string("Main-thread action failed: ") + e.what());
    } catch (...) {
      Log::Error("Main-thread action failed with an unknown error");
    }
  }
}

std::size_t MainThread::PendingCount() {
  auto& q = TheQueue();
  std::lock_guard guard(q.lock);
  return q.actions.size();
}

void MainThread::Clear() {
  std::vector<std::function<void()>> dropped;
  {
    auto& q = TheQueue();
    std::lock_guard guard(q.lock);
    dropped.swap(q.actions);
  }
  // Destroyed outside the lock: dropping an action may complete (cancel) a promise it held.
}

}  // namespace plenora::engine

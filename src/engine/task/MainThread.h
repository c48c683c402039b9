#pragma once
// Work handed to the main thread from any thread (HTTP workers, audio callbacks). The frame
// loop runs it in its "resume tasks" step, in the order it was posted.
#include <cstddef>
#include <functional>

namespace plenora::engine {

class MainThread {
 public:
  // Thread-safe. An action that throws is logged and the rest still run.
  static void Post(std::function<void()> action);
  // Main thread: runs everything posted before the call (actions posted meanwhile wait a frame).
  static void RunPending();
  static std::size_t PendingCount();
  // Drops whatever is queued (the engine shutting down).
  static void Clear();
};

}  // namespace plenora::engine

#pragma once
// Work too slow for a frame (parsing a large download) run off the main thread. The job gets
// only what it captures; its result completes the task on the main thread in a later frame.
// One job at a time: a new job first waits for the one before. Destroying the worker waits
// for the running job too, so no thread outlives its owner.
#include <functional>
#include <thread>
#include <utility>

#include "engine/task/MainThread.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"

namespace plenora::engine {

class BackgroundWorker {
 public:
  BackgroundWorker() = default;
  BackgroundWorker(const BackgroundWorker&) = delete;
  BackgroundWorker& operator=(const BackgroundWorker&) = delete;
  ~BackgroundWorker() { Wait(); }

  // `job` must not throw and must not touch state the main thread uses.
  template <class T>
  Task<T> Run(std::function<T()> job) {
    Wait();
    TaskCompletionSource<T> completion;
    Task<T> task = completion.GetTask();
    thread_ = std::thread([job = std::move(job), completion = std::move(completion)]() mutable {
      T result = job();
      // The completion source leaves this thread inside the posted action, so that its waiters
      // resume on the main thread whatever happens.
      MainThread::Post([completion = std::move(completion), result = std::move(result)]() mutable {
        completion.TrySetResult(std::move(result));
      });
    });
    return task;
  }

 private:
  void Wait() {
    if (thread_.joinable()) thread_.join();
  }

  std::thread thread_;
};

}  // namespace plenora::engine

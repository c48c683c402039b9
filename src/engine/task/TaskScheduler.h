#pragma once
// Holds the coroutines that wait for a frame, a time or a condition, and resumes them in the
// frame loop's "resume tasks" step. One per process (the engine drives it). Main thread only.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace plenora::engine {

enum class TimeKind { Scaled, Unscaled };

class TaskScheduler {
 public:
  struct Waiter {
    std::coroutine_handle<> handle;
    bool done = false;  // resumed, cancelled or abandoned: the scheduler drops it
    double due = 0.0;
    TimeKind kind = TimeKind::Scaled;
    std::function<bool()> condition;
    std::exception_ptr error;  // a condition that threw
  };

  static TaskScheduler& Main();

  // The clocks delays are measured against (seconds since start).
  void SetClock(double scaledTime, double unscaledTime);
  double Now(TimeKind kind) const { return kind == TimeKind::Scaled ? scaledNow_ : unscaledNow_; }

  // Runs posted main-thread work, then resumes the waits that ended: next-frame waits first,
  // then delays (earliest first), then conditions. Waits that start during this step wait for
  // a later one.
  void ResumeDue();
  // Destroys every waiting coroutine (and those that wait for them); used when the engine ends.
  void Shutdown();
  std::size_t WaitingCount() const;

  void AddNextFrame(const std::shared_ptr<Waiter>& w) { nextFrame_.push_back(w); }
  void AddDelay(const std::shared_ptr<Waiter>& w) { delays_.push_back(w); }
  void AddCondition(const std::shared_ptr<Waiter>& w) { conditions_.push_back(w); }

 private:
  using List = std::vector<std::shared_ptr<Waiter>>;
  static void Resume(Waiter& w);
  double scaledNow_ = 0.0;
  double unscaledNow_ = 0.0;
  List nextFrame_, delays_, conditions_;
};

}  // namespace plenora::engine

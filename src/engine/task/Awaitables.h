#pragma once
// What a task can wait for, besides another task:
//   co_await NextFrame();                          // the next frame's "resume tasks" step
//   co_await Delay(0.5);                           // half a second of scaled time
//   co_await Delay(0.5, TimeKind::Unscaled, token);
//   co_await WaitUntil([&] { return ready; }, token);  // checked once per frame
// Every wait resumes in a later frame (a delay of zero or less waits one frame); a token that
// fires wakes the task at once with OperationCanceled.
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/task/CancellableAwaiter.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskScheduler.h"

namespace plenora::engine {

namespace detail {
class ScheduledWait : public CancellableAwaiter {
 public:
  explicit ScheduledWait(CancellationToken token) : token_(std::move(token)) {}
  ScheduledWait(ScheduledWait&&) noexcept = default;
  ~ScheduledWait() override {
    if (waiter_) waiter_->done = true;
  }
  bool await_ready() const { return token_.IsCancellationRequested(); }
  void await_resume() {
    if (token_.IsCancellationRequested() && !waiter_) throw OperationCanceled();
    ThrowIfCancelled();
    if (waiter_ && waiter_->error) std::rethrow_exception(waiter_->error);
  }

 protected:
  bool Arm(std::coroutine_handle<> h) { return ArmCancellation(token_, h); }
  bool TryDetach() override {
    if (!waiter_ || waiter_->done) return false;
    waiter_->done = true;
    return true;
  }
  CancellationToken token_;
  std::shared_ptr<TaskScheduler::Waiter> waiter_;
};
}  // namespace detail

class NextFrame : public detail::ScheduledWait {
 public:
  explicit NextFrame(CancellationToken token = {}) : ScheduledWait(std::move(token)) {}
  bool await_suspend(std::coroutine_handle<> h) {
    waiter_ = std::make_shared<TaskScheduler::Waiter>();
    waiter_->handle = h;
    TaskScheduler::Main().AddNextFrame(waiter_);
    return Arm(h);
  }
};

class Delay : public detail::ScheduledWait {
 public:
  explicit Delay(double seconds, CancellationToken token = {}) : Delay(seconds, TimeKind::Scaled, std::move(token)) {}
  Delay(double seconds, TimeKind kind, CancellationToken token = {})
      : ScheduledWait(std::move(token)), seconds_(seconds), kind_(kind) {}
  bool await_suspend(std::coroutine_handle<> h) {
    waiter_ = std::make_shared<TaskScheduler::Waiter>();
    waiter_->handle = h;
    waiter_->kind = kind_;
    waiter_->due = TaskScheduler::Main().Now(kind_) + seconds_;
    if (seconds_ <= 0.0) {
      TaskScheduler::Main().AddNextFrame(waiter_);
    } else {
      TaskScheduler::Main().AddDelay(waiter_);
    }
    return Arm(h);
  }

 private:
  double seconds_;
  TimeKind kind_;
};

class WaitUntil : public detail::ScheduledWait {
 public:
  explicit WaitUntil(std::function<bool()> condition, CancellationToken token = {})
      : ScheduledWait(std::move(token)), condition_(std::move(condition)) {}
  // A condition that already holds does not wait at all.
  bool await_ready() const { return ScheduledWait::await_ready() || !condition_ || condition_(); }
  bool await_suspend(std::coroutine_handle<> h) {
    waiter_ = std::make_shared<TaskScheduler::Waiter>();
    waiter_->handle = h;
    waiter_->condition = condition_;
    TaskScheduler::Main().AddCondition(waiter_);
    return Arm(h);
  }

 private:
  std::function<bool()> condition_;
};

}  // namespace plenora::engine

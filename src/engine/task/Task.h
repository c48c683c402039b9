#pragma once
// Task<T>: an asynchronous operation on the main thread, written as a C++20 coroutine.
//
//   Task<int> CountDown(CancellationToken token) {
//     co_await Delay(1.0, token);   // resumes in a later frame, or throws OperationCanceled
//     co_return 3;
//   }
//
// A task starts running as soon as it is called (like a hot promise) and keeps running when its
// Task object is dropped; co_await it for its result or exception. Move-only.
//
// Owner guard: a coroutine created while a guard token is ambient (Component::StartTask sets it)
// keeps that token. Once it fires, every co_await in that coroutine ends with OperationCanceled,
// and the engine's own waits wake at once, so a task never resumes into a destroyed owner.
// Coroutines such a task creates inherit the guard.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/task/CancellableAwaiter.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskState.h"

namespace plenora::engine {

template <class T>
class Task;

namespace detail {

// The guard token of the coroutine that is running right now (null outside tasks).
inline const CancellationToken*& AmbientGuard() {
  thread_local const CancellationToken* current = nullptr;
  return current;
}

// Makes `token` the guard of every task created while this scope lives.
class GuardScope {
 public:
  explicit GuardScope(const CancellationToken& token) : saved_(AmbientGuard()) { AmbientGuard() = &token; }
  ~GuardScope() { AmbientGuard() = saved_; }
  GuardScope(const GuardScope&) = delete;
  GuardScope& operator=(const GuardScope&) = delete;

 private:
  const CancellationToken* saved_;
};

template <class T>
struct TaskAwaiter : CancellableAwaiter {
  std::shared_ptr<TaskState<T>> state;
  bool moveResult;
  std::coroutine_handle<> handle;

  TaskAwaiter(std::shared_ptr<TaskState<T>> s, bool move) : state(std::move(s)), moveResult(move) {}
  TaskAwaiter(TaskAwaiter&&) noexcept = default;
  ~TaskAwaiter() override {
    if (state && handle) state->RemoveContinuation(handle);
  }

  bool await_ready() const noexcept { return !state || state->done; }
  bool await_suspend(std::coroutine_handle<> h) {
    handle = h;
    state->continuations.push_back(h);
    return true;
  }
  bool EndsWith(const CancellationToken& token) const override {
    return state && token.CanBeCanceled() && state->producerGuard == token;
  }
  T await_resume() {
    ThrowIfCancelled();
    if (!state) throw std::logic_error("Awaiting an empty task.");
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>) {
      if constexpr (std::is_copy_constructible_v<T>) {
        if (!moveResult) return *state->value;
      }
      return std::move(*state->value);
    }
  }

 protected:
  bool TryDetach() override { return state && handle && state->RemoveContinuation(handle); }
};

template <class A>
concept HasMemberCoAwait = requires(A&& a) { std::forward<A>(a).operator co_await(); };

template <class A>
decltype(auto) GetAwaiter(A&& a) {
  if constexpr (HasMemberCoAwait<A>) {
    return std::forward<A>(a).operator co_await();
  } else {
    return std::forward<A>(a);
  }
}

class TaskPromiseBase {
 public:
  TaskPromiseBase() {
    if (const auto* ambient = AmbientGuard()) guard_ = *ambient;
  }
  const CancellationToken& Guard() const { return guard_; }

  // Guard bookkeeping follows the real call stack: entered when the coroutine starts or
  // resumes, left when it suspends or ends.
  void Enter() {
    saved_ = AmbientGuard();
    AmbientGuard() = &guard_;
  }
  void Leave() { AmbientGuard() = saved_; }

  template <class A>
  struct Guarded {
    A inner;
    TaskPromiseBase* promise;
    bool suspended = false;

    bool await_ready() {
      if (promise->guard_.IsCancellationRequested()) return true;
      return inner.await_ready();
    }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
      bool suspend = true;
      using R = decltype(inner.await_suspend(h));
      if constexpr (std::is_void_v<R>) {
        inner.await_suspend(h);
      } else {
        static_assert(std::is_same_v<R, bool>, "awaiters of tasks answer void or bool from await_suspend");
        suspend = inner.await_suspend(h);
      }
      if constexpr (std::is_base_of_v<CancellableAwaiter, A>) {
        if (suspend && !inner.EndsWith(promise->guard_)) suspend = inner.ArmCancellation(promise->guard_, h);
      }
      if (suspend) {
        suspended = true;
        promise->Leave();
      }
      return suspend;
    }
    decltype(auto) await_resume() {
      if (suspended) promise->Enter();
      if (promise->guard_.IsCancellationRequested()) throw OperationCanceled();
      return inner.await_resume();
    }
  };

  template <class X>
  auto await_transform(X&& awaitable) {
    using A = std::remove_cvref_t<decltype(GetAwaiter(std::forward<X>(awaitable)))>;
    return Guarded<A>{GetAwaiter(std::forward<X>(awaitable)), this};
  }

  struct Initial {
    TaskPromiseBase* promise;
    bool await_ready() const noexcept { return true; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept { promise->Enter(); }
  };
  Initial initial_suspend() noexcept { return {this}; }

 protected:
  bool finished_ = false;

 private:
  CancellationToken guard_;
  const CancellationToken* saved_ = nullptr;
};

template <class T>
class TaskPromiseOf : public TaskPromiseBase {
 public:
  TaskPromiseOf() : state_(std::make_shared<TaskState<T>>()) { state_->producerGuard = Guard(); }
  ~TaskPromiseOf() {
    if (!finished_) state_->Abandon();
  }
  Task<T> get_return_object();
  void unhandled_exception() { state_->error = std::current_exception(); }

  struct Final {
    TaskPromiseOf* promise;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) noexcept {
      promise->Leave();
      promise->finished_ = true;
      auto state = promise->state_;
      h.destroy();  // the awaiter lives in the frame: touch nothing of `this` from here on
      state->Finish();
    }
    void await_resume() const noexcept {}
  };
  Final final_suspend() noexcept { return {this}; }

 protected:
  std::shared_ptr<TaskState<T>> state_;
};

template <class T>
class TaskPromise : public TaskPromiseOf<T> {
 public:
  template <class U>
  void return_value(U&& value) {
    this->state_->value.emplace(std::forward<U>(value));
  }
};

template <>
class TaskPromise<void> : public TaskPromiseOf<void> {
 public:
  void return_void() {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using State = detail::TaskState<T>;

  Task() = default;  // an empty task; awaiting it throws
  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}
  Task(Task&&) noexcept = default;
  Task& operator=(Task&&) noexcept = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  static Task FromException(std::exception_ptr error) {
    auto state = std::make_shared<State>();
    state->error = std::move(error);
    state->done = true;
    return Task(std::move(state));
  }
  template <class U = T>
    requires(!std::is_void_v<U>)
  static Task FromResult(U value) {
    auto state = std::make_shared<State>();
    state->value.emplace(std::move(value));
    state->done = true;
    return Task(std::move(state));
  }
  static Task Completed()
    requires std::is_void_v<T>
  {
    auto state = std::make_shared<State>();
    state->done = true;
    return Task(std::move(state));
  }

  bool IsValid() const { return state_ != nullptr; }
  bool IsCompleted() const { return state_ && state_->done; }
  bool IsFaulted() const { return IsCompleted() && state_->error && !state_->IsCanceled(); }
  bool IsCanceled() const { return IsCompleted() && state_->IsCanceled(); }
  bool IsCompletedSuccessfully() const { return IsCompleted() && !state_->error; }
  std::exception_ptr Exception() const { return state_ ? state_->error : nullptr; }

  // The result of a completed task; rethrows its exception. Throws std::logic_error before completion.
  decltype(auto) Result() const {
    if (!IsCompleted()) throw std::logic_error("The task has not completed.");
    if (state_->error) std::rethrow_exception(state_->error);
    if constexpr (!std::is_void_v<T>) return (*state_->value);
  }

  // Runs `callback` when the task ends (at once if it already has).
  void OnCompleted(std::function<void()> callback) const {
    if (!state_) return;
    if (state_->done) {
      callback();
    } else {
      state_->callbacks.push_back(std::move(callback));
    }
  }

  detail::TaskAwaiter<T> operator co_await() const& { return {state_, false}; }
  detail::TaskAwaiter<T> operator co_await() && { return {std::move(state_), true}; }

  const std::shared_ptr<State>& SharedState() const { return state_; }

 private:
  std::shared_ptr<State> state_;
};

template <class T>
Task<T> detail::TaskPromiseOf<T>::get_return_object() {
  return Task<T>(state_);
}

}  // namespace plenora::engine

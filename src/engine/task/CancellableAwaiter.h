#pragma once
// Base of the engine's awaiters: a cancellation token can wake the waiting coroutine early,
// which then sees OperationCanceled. Each awaiter resumes its coroutine exactly once: whichever
// of "the wait ended" and "a token fired" comes first detaches the other.
#include <coroutine>
#include <vector>

#include "engine/task/Cancellation.h"

namespace plenora::engine::detail {

class CancellableAwaiter {
 public:
  CancellableAwaiter() = default;
  // Moving is only done before the wait starts (no registrations yet).
  CancellableAwaiter(CancellableAwaiter&& o) noexcept : cancelled_(o.cancelled_) {}
  CancellableAwaiter& operator=(CancellableAwaiter&&) = delete;
  virtual ~CancellableAwaiter() = default;

  // True when the wait ends by itself once `token` fires (a task guarded by the same token):
  // then the waiter is not woken early, so coroutines unwind innermost first.
  virtual bool EndsWith(const CancellationToken& /*token*/) const { return false; }

  // Wakes `h` when `token` fires. Answers false (stay running) when it already has.
  bool ArmCancellation(const CancellationToken& token, std::coroutine_handle<> h) {
    if (!token.CanBeCanceled()) return true;
    if (token.IsCancellationRequested()) {
      if (TryDetach()) cancelled_ = true;
      return false;
    }
    registrations_.push_back(token.Register([this, h] {
      if (!TryDetach()) return;
      cancelled_ = true;
      h.resume();  // `this` may be gone after this line
    }));
    return true;
  }

 protected:
  // Stops whatever would resume the coroutine; answers true if it was still waiting.
  virtual bool TryDetach() = 0;
  void ThrowIfCancelled() const {
    if (cancelled_) throw OperationCanceled();
  }
  bool cancelled_ = false;

 private:
  std::vector<CancellationRegistration> registrations_;
};

}  // namespace plenora::engine::detail

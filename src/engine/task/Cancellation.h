#pragma once
// Cancellation sources and tokens. A source hands out tokens; Cancel() runs every registered
// callback once, in registration order. Copies of a source or token share one state.
// Main thread only.
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/task/OperationCanceled.h"

namespace plenora::engine {

namespace detail {
struct CancelState;
}

// Removes its callback when disposed or destroyed. Move-only.
class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(std::weak_ptr<detail::CancelState> state, int id) : state_(std::move(state)), id_(id) {}
  CancellationRegistration(CancellationRegistration&& o) noexcept;
  CancellationRegistration& operator=(CancellationRegistration&& o) noexcept;
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;
  ~CancellationRegistration() { Dispose(); }
  void Dispose();

 private:
  std::weak_ptr<detail::CancelState> state_;
  int id_ = 0;
};

class CancellationToken {
 public:
  CancellationToken() = default;  // the "none" token: never cancelled
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const;
  bool CanBeCanceled() const { return state_ != nullptr; }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
  }
  // Runs `callback` on cancellation, or at once when already cancelled (then the registration is empty).
  [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;
  bool operator==(const CancellationToken& o) const { return state_ == o.state_; }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::CancelState> state_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource();
  // Cancelled when any of `parents` is (and at once if one already is).
  static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> parents);
  static CancellationTokenSource CreateLinked(const std::vector<CancellationToken>& parents);

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const;
  // Idempotent: callbacks run on the first call only.
  void Cancel();

 private:
  std::shared_ptr<detail::CancelState> state_;
};

}  // namespace plenora::engine

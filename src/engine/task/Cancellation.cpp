/*
 * Keeps cancellation as one shared state: a flag and an ordered list of callbacks with ids.
 * Sources and tokens hold that state strongly, while registrations point to it weakly and remove
 * their callback by id. A linked source is an ordinary source that has registered its own
 * cancellation with each parent it listens to.
 */
#include "engine/task/Cancellation.h"

#include <utility>

#include "engine/log/Log.h"

namespace plenora::engine {

namespace detail {
struct CancelState {
  bool cancelled = false;
  // Starts at 1 because an id of 0 marks an empty registration.
  int nextId = 1;
  std::vector<std::pair<int, std::function<void()>>> callbacks;
  // A linked source listens to its parents for as long as it lives.
  std::vector<CancellationRegistration> parentRegistrations;

  void Cancel() {
    if (cancelled) return;
    // Set before the callbacks run, so a nested Cancel returns at once and a callback registered
    // meanwhile runs immediately instead of joining the list.
    cancelled = true;
    parentRegistrations.clear();
    // One at a time from the live list: a callback may dispose later ones (a woken task that
    // unwinds drops its other registrations), and those must not run.
    while (!callbacks.empty()) {
      // Moved out and erased before the call, because the callback may change the list or dispose
      // its own registration while it runs.
      auto callback = std::move(callbacks.front().second);
      callbacks.erase(callbacks.begin());
      try {
        callback();
      } catch (const std::exception& e) {
        Log::Error(std::string("Cancellation callback failed: ") + e.what());
      }
    }
  }
};
}  // namespace detail

CancellationRegistration::CancellationRegistration(CancellationRegistration&& o) noexcept
    : state_(std::move(o.state_)), id_(std::exchange(o.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& o) noexcept {
  if (this != &o) {
    // Without this the old callback would stay listed with nothing left to remove it.
    Dispose();
    state_ = std::move(o.state_);
    id_ = std::exchange(o.id_, 0);
  }
  return *this;
}

void CancellationRegistration::Dispose() {
  if (id_ == 0) return;
  if (auto state = state_.lock()) {
    auto& list = state->callbacks;
    for (auto it = list.begin(); it != list.end(); ++it) {
      // Finding no match is normal: Cancel takes a callback off the list before running it.
      if (it->first == id_) {
        list.erase(it);
        break;
      }
    }
  }
  id_ = 0;
  state_.reset();
}

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->cancelled; }

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_ || !callback) return {};
  if (state_->cancelled) {
    callback();
    return {};
  }
  const int id = state_->nextId++;
  state_->callbacks.emplace_back(id, std::move(callback));
  return CancellationRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinked(std::initializer_list<CancellationToken> parents) {
  return CreateLinked(std::vector<CancellationToken>(parents));
}

CancellationTokenSource CancellationTokenSource::CreateLinked(const std::vector<CancellationToken>& parents) {
  CancellationTokenSource source;
  // Weak, so a long-lived parent does not keep the linked state alive.
  std::weak_ptr<detail::CancelState> weak = source.state_;
  for (const auto& parent : parents) {
    auto registration = parent.Register([weak] {
      if (auto state = weak.lock()) state->Cancel();
    });
    // A parent that was already cancelled ran the callback inside Register, so the remaining
    // parents no longer matter.
    if (source.state_->cancelled) break;
    source.state_->parentRegistrations.push_back(std::move(registration));
  }
  return source;
}

bool CancellationTokenSource::IsCancellationRequested() const { return state_->cancelled; }

void CancellationTokenSource::Cancel() {
  auto keep = state_;  // a callback may drop the last other reference
  keep->Cancel();
}

}  // namespace plenora::engine

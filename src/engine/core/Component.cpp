/*
 * Drives a component through its hooks with a few flags, so that each hook runs at most as often
 * as its state allows. Activate and Deactivate pair OnEnable with OnDisable, the Run methods are
 * called by the frame loop, and RunDestroy ends the sequence. Hooks go through Guard, which logs
 * what they throw.
 */
#include "engine/core/Component.h"

#include <exception>
#include <string>

#include "engine/core/Node.h"
#include "engine/log/Log.h"

namespace plenora::engine {
namespace {
// A throwing hook must not take the frame down with it.
template <class F>
void Guard(const Component& c, const char* hook, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(std::string(hook) + " failed on " + (c.GetNode() ? c.GetNode()->Path() : std::string("?")) + ": " + e.what());
  } catch (...) {
    Log::Error(std::string(hook) + " failed on " + (c.GetNode() ? c.GetNode()->Path() : std::string("?")));
  }
}
}  // namespace

Component::~Component() {
  // Covers a component freed without RunDestroy having run, so its tasks are still cancelled.
  if (lifetime_) lifetime_->Cancel();
}

RectTransform& Component::Transform() const { return node_->Transform(); }

// The source is made on first request. One made after destruction is cancelled at once, so a late
// task cannot outlive the component.
CancellationToken Component::LifetimeToken() {
  if (!lifetime_) {
    lifetime_ = std::make_unique<CancellationTokenSource>();
    if (destroyed_) lifetime_->Cancel();
  }
  return lifetime_->Token();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!node_) return;
  if (enabled) {
    if (node_->ActiveInHierarchy()) Activate();
  } else {
    Deactivate();
  }
}

void Component::Activate() {
  if (destroyed_ || !node_ || !node_->ActiveInHierarchy()) return;
  if (!awoken_) {
    // Set before the hook runs, so an Awake that re-enters Activate is not run twice, and one that
    // throws is not retried.
    awoken_ = true;
    Guard(*this, "Awake", [&] { Awake(); });
  }
  // Awake may have switched things off again.
  if (!enabled_ || enableCalled_ || destroyed_ || !node_->ActiveInHierarchy()) return;
  enableCalled_ = true;
  Guard(*this, "OnEnable", [&] { OnEnable(); });
}

void Component::Deactivate() {
  if (!enableCalled_) return;
  // Cleared before the hook, so a SetEnabled(false) or destruction from inside OnDisable does not
  // call it again.
  enableCalled_ = false;
  Guard(*this, "OnDisable", [&] { OnDisable(); });
}

bool Component::Updatable() const {
  return enableCalled_ && started_ && !IsDestroyPending() && !node_->IsDestroyPending();
}

void Component::RunStart() {
  if (started_ || !enableCalled_ || IsDestroyPending() || node_->IsDestroyPending()) return;
  started_ = true;
  Guard(*this, "Start", [&] { Start(); });
}

void Component::RunUpdate(float dt) {
  if (!Updatable()) return;
  Guard(*this, "Update", [&] { Update(dt); });
}

void Component::RunLateUpdate(float dt) {
  if (!Updatable()) return;
  Guard(*this, "LateUpdate", [&] { LateUpdate(dt); });
}

void Component::RunDestroy() {
  if (destroyed_) return;
  // OnDisable must come before destroyed_ is set and OnDestroy runs. Once the flag is set,
  // Activate refuses to wake the component again.
  Deactivate();
  destroyed_ = true;
  if (awoken_) Guard(*this, "OnDestroy", [&] { OnDestroy(); });
  // Tasks of this component unwind now, while the object still exists.
  if (lifetime_) lifetime_->Cancel();
}

}  // namespace plenora::engine

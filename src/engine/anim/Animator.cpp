/*
 * Plays one clip at a time on a node. SetTrigger finds the clip, kills the sequence that is
 * running and builds a new one; when that completes, its callback clears the playing state and
 * Deliver passes the clip's end event to the node's components, then to the added listeners.
 * Outside code runs during these steps and may destroy the animator or start another clip, so they
 * work with handles and check again after each call.
 */
#include "engine/anim/Animator.h"

#include <exception>

#include "engine/anim/IAnimatorEventListener.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/log/Log.h"

namespace plenora::engine {

AnimatorClip& Animator::Clip(const std::string& trigger) {
  return clips_.insert_or_assign(trigger, AnimatorClip(trigger)).first->second;
}

void Animator::SetTrigger(const std::string& trigger) {
  auto it = clips_.find(trigger);
  if (it == clips_.end() || !GetNode()) {
    Log::Warning("Animator on " + (GetNode() ? GetNode()->Path() : std::string("?")) + ": no clip for trigger \"" +
                 trigger + "\"");
    return;
  }
  if (running_) {
    // Emptied before Kill, so a completion callback fired by it finds no running sequence and
    // delivers nothing.
    auto replaced = std::move(running_);
    running_.reset();
    replaced->Kill();
  }
  SequencePtr sequence = it->second.Build(*GetNode());
  sequence->SetUnscaled(unscaled_);
  sequence->SetOwner(this);
  sequence->SetLink(*this);
  Handle<Animator> self(this);
  // The callback is stored in the sequence itself; a shared pointer here would make the sequence
  // keep itself alive.
  std::weak_ptr<Sequence> weak = sequence;
  const std::string event = it->second.EndEvent();
  sequence->OnComplete([self, weak, event] {
    Animator* animator = self.Get();
    // Ignores a completion that comes after the animator is gone or after another clip has taken
    // over.
    if (!animator || !animator->running_ || animator->running_ != weak.lock()) return;
    // Cleared before the event goes out, so a listener can call SetTrigger from it and the new
    // clip's state is not wiped afterwards.
    animator->running_.reset();
    animator->current_.clear();
    if (!event.empty()) animator->Deliver(event);
  });
  running_ = std::move(sequence);
  current_ = trigger;
}

void Animator::Stop(bool complete) {
  if (!running_) return;
  // Holds the sequence alive while Complete may clear running_ through the callback.
  auto running = running_;
  if (complete) {
    running->Complete();
  }
  // After Complete a listener may already have started another clip; the comparison leaves that
  // one playing. Without complete the sequence is still the same one and is killed with no end
  // event.
  if (running_ == running) {
    running_.reset();
    current_.clear();
    running->Kill();
  }
}

bool Animator::IsPlaying() const { return running_ && running_->IsActive(); }

int Animator::AddListener(std::function<void(const std::string&)> listener) {
  // Ids count up and are not given out again after a removal, so an old id cannot remove a newer
  // listener.
  const int id = nextId_++;
  listeners_.push_back(Listener{id, Callback<const std::string&>::FromFunction(std::move(listener))});
  return id;
}

void Animator::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Animator::OnDestroy() { Stop(false); }

void Animator::Deliver(const std::string& event) {
  Handle<Animator> self(this);
  Node* node = GetNode();
  // Listeners may destroy things or change the lists: work from handles and copies.
  std::vector<Handle<Component>> components;
  for (const auto& c : node->Components()) {
    if (dynamic_cast<IAnimatorEventListener*>(c.get())) components.emplace_back(c.get());
  }
  for (auto& handle : components) {
    // A component destroyed by an earlier listener gives a null handle, the cast gives null too,
    // and it is skipped.
    auto* listener = dynamic_cast<IAnimatorEventListener*>(handle.Get());
    if (!listener) continue;
    // Caught per listener, so one that throws is logged and the rest still get the event.
    try {
      listener->OnAnimatorEvent(event);
    } catch (const std::exception& e) {
      Log::Error("Animator event \"" + event + "\" failed: " + e.what());
    }
  }
  if (!self) return;
  const auto listeners = listeners_;
  for (const auto& l : listeners) {
    if (!self) return;
    // The loop runs over a copy, so removals have to be looked up in the real list: if listener 1
    // removes listener 2, the copy still holds 2 but it is not called. A listener added meanwhile
    // waits for the next event.
    const bool stillThere = std::any_of(self->listeners_.begin(), self->listeners_.end(), [&](const Listener& x) { return x.id == l.id; });
    if (!stillThere) continue;
    try {
      l.callback(event);
    } catch (const std::exception& e) {
      Log::Error("Animator event \"" + event + "\" failed: " + e.what());
    }
  }
}

}  // namespace plenora::engine

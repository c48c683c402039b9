/*
 * Stores plain functions as raw pointer bytes and callables behind a numbered handle, then calls
 * both kinds, along with member functions, through one list.
 */
#include "engine/ui/UiAction.h"

#include <algorithm>

namespace plenora::engine {

void UiAction::AddListener(void (*function)()) {
  Listener l;
  std::memcpy(l.key.data(), &function, sizeof(function));
  l.thunk = [](void*, const Key& k) {
    void (*f)();
    std::memcpy(&f, k.data(), sizeof(f));
    f();
  };
  listeners_.push_back(std::move(l));
}

void UiAction::RemoveListener(void (*function)()) {
  // The zeroed tail matters: a function pointer may fill only part of the key, and the comparison
  // covers all of it.
  Key key{};
  std::memcpy(key.data(), &function, sizeof(function));
  std::erase_if(listeners_, [&](const Listener& l) { return !l.function && l.target == nullptr && l.key == key; });
}

UiAction::ListenerHandle UiAction::AddListener(std::function<void()> function) {
  Listener l;
  l.function = std::make_shared<std::function<void()>>(std::move(function));
  // Ids start at 1, so a default handle removes nothing.
  l.id = nextId_++;
  listeners_.push_back(l);
  return ListenerHandle{l.id};
}

void UiAction::RemoveListener(ListenerHandle handle) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.function && l.id == handle.id; });
}

void UiAction::Invoke() {
  std::erase_if(listeners_, [](const Listener& l) { return l.life && !l.life->alive; });
  // Calls go through a copy, since a listener may change the list; one removed during the call
  // still runs.
  const std::vector<Listener> snapshot = listeners_;
  for (const Listener& l : snapshot) {
    if (l.life && !l.life->alive) continue;  // destroyed by an earlier listener of this call
    if (l.function) {
      (*l.function)();
    } else {
      l.thunk(l.target, l.key);
    }
  }
}

}  // namespace plenora::engine

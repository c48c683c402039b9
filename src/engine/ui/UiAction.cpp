/*
 * Keeps listeners in one vector in the order added and calls them from a copy of it. Adding does
 * not look for duplicates, while removing erases every entry that matches, by callback equality or
 * by function id. Listeners whose target has died stay in the vector until the next Invoke.
 */
#include "engine/ui/UiAction.h"

#include <algorithm>

namespace plenora::engine {

void UiAction::AddListener(void (*function)()) { listeners_.push_back(Listener{Callback<>(function), nullptr}); }

void UiAction::RemoveListener(void (*function)()) {
  const Callback<> key(function);
  std::erase_if(listeners_, [&](const Listener& l) { return l.callback == key; });
}

UiAction::ListenerHandle UiAction::AddListener(std::function<void()> function) {
  Listener l{Callback<>::FromFunction(std::move(function)), nullptr};
  const ListenerHandle handle{l.callback.FunctionId()};
  listeners_.push_back(std::move(l));
  return handle;
}

void UiAction::RemoveListener(ListenerHandle handle) {
  if (handle.id == 0) return;
  std::erase_if(listeners_, [&](const Listener& l) { return l.callback.FunctionId() == handle.id; });
}

void UiAction::Invoke() {
  std::erase_if(listeners_, [](const Listener& l) { return l.life && !l.life->alive; });
  // Looping over the copy lets a listener change listeners_ without invalidating the iteration.
  const std::vector<Listener> snapshot = listeners_;
  for (const Listener& l : snapshot) {
    if (l.life && !l.life->alive) continue;  // destroyed by an earlier listener of this call
    l.callback();
  }
}

}  // namespace plenora::engine

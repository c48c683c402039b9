#pragma once
// Listeners of a UI event without arguments (a button's click), held as the engine's Callback.
// A listener made from a member function of an object, or a plain function, compares equal to the same one made again, so
// RemoveListener(this, &C::OnClick) finds it; a lambda is removed through the handle AddListener
// answered. A listener whose target (a node or component) was destroyed is skipped and dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace plenora::engine {

class UiAction {
 public:
  struct ListenerHandle {
    std::uint64_t id = 0;
    bool operator==(const ListenerHandle&) const = default;
  };

  template <class C>
  void AddListener(C* target, void (C::*method)()) {
    listeners_.push_back(Make(target, method));
  }
  template <class C>
  void RemoveListener(C* target, void (C::*method)()) {
    const Callback<> key(target, method);
    std::erase_if(listeners_, [&](const Listener& l) { return l.callback == key; });
  }
  void AddListener(void (*function)());
  void RemoveListener(void (*function)());
  ListenerHandle AddListener(std::function<void()> function);
  void RemoveListener(ListenerHandle handle);
  void RemoveAllListeners() { listeners_.clear(); }
  int ListenerCount() const { return static_cast<int>(listeners_.size()); }

  // Calls every listener in the order added. Listeners may add or remove listeners meanwhile:
  // the call goes to those present when it began.
  void Invoke();

 private:
  struct Listener {
    Callback<> callback;
    std::shared_ptr<const ObjectLife> life;  // set when the target is an engine object
  };

  template <class C>
  static Listener Make(C* target, void (C::*method)()) {
    Listener l{Callback<>(target, method), nullptr};
    if constexpr (std::is_base_of_v<Object, C>) {
      if (target) l.life = target->Life();
    }
    return l;
  }

  std::vector<Listener> listeners_;
};

}  // namespace plenora::engine

#pragma once
// Listeners of a UI event without arguments (a button's click). A listener made from a member
// function of an object, or a plain function, compares equal to the same one made again, so
// RemoveListener(this, &C::OnClick) finds it; a lambda is removed through the handle AddListener
// answered. A listener whose target (a node or component) was destroyed is skipped and dropped.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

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
    Listener l = Make(target, method);
    listeners_.push_back(std::move(l));
  }
  template <class C>
  void RemoveListener(C* target, void (C::*method)()) {
    const Listener key = Make(target, method);
    std::erase_if(listeners_, [&](const Listener& l) { return l.SameAs(key); });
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
  using Key = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Listener {
    void* target = nullptr;
    Key key{};
    void (*thunk)(void*, const Key&) = nullptr;
    std::shared_ptr<std::function<void()>> function;
    std::shared_ptr<const ObjectLife> life;  // set when the target is an engine object
    std::uint64_t id = 0;
    bool SameAs(const Listener& o) const { return thunk == o.thunk && target == o.target && key == o.key && !function && !o.function; }
  };

  template <class C>
  static Listener Make(C* target, void (C::*method)()) {
    using M = void (C::*)();
    static_assert(sizeof(M) <= sizeof(Key));
    Listener l;
    l.target = target;
    std::memcpy(l.key.data(), &method, sizeof(M));
    l.thunk = [](void* t, const Key& k) {
      M m;
      std::memcpy(&m, k.data(), sizeof(M));
      (static_cast<C*>(t)->*m)();
    };
    if constexpr (std::is_base_of_v<Object, C>) {
      if (target) l.life = target->Life();
    }
    return l;
  }

  std::vector<Listener> listeners_;
  std::uint64_t nextId_ = 1;
};

}  // namespace plenora::engine

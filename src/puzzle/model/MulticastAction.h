#pragma once
// A callback list without arguments: the engine's CallbackList (engine/core/Callback.h) under the
// names the puzzle uses. Members are added as (object, member function) so that the same pair
// removes them again; a lambda is removed through the handle that adding it answered.
#include <functional>

#include "engine/core/Callback.h"

namespace plenora {

class MulticastAction {
 public:
  using Handle = engine::CallbackList<>::Handle;

  template <class C>
  void Add(C* target, void (C::*method)()) {
    list_.Add(target, method);
  }
  template <class C>
  void Remove(C* target, void (C::*method)()) {
    list_.Remove(target, method);
  }
  Handle Add(std::function<void()> action) { return list_.Add(std::move(action)); }
  void Remove(Handle handle) { list_.Remove(handle); }
  int Count() const { return list_.Count(); }

  // Runs over a copy, so listeners may add or remove listeners while it runs.
  void Invoke() const { list_.Invoke(); }

 private:
  engine::CallbackList<> list_;
};

}  // namespace plenora

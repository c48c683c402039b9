#pragma once
// A weak reference to a node or component: Get() answers null once the object is destroyed
// ("does the bubble still exist?"). Main thread only.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace plenora::engine {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object)  // NOLINT: implicit on purpose, handles are made from pointers everywhere
      : object_(object), life_(object ? object->Life() : nullptr) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : object_(other.object_), life_(other.life_) {}  // NOLINT

  T* Get() const { return IsAlive() ? object_ : nullptr; }
  bool IsAlive() const { return life_ && life_->alive; }
  explicit operator bool() const { return IsAlive(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  void Reset() {
    object_ = nullptr;
    life_.reset();
  }
  // The same object, alive or not.
  bool operator==(const Handle& o) const { return object_ == o.object_ && life_ == o.life_; }

 private:
  template <class U>
  friend class Handle;
  T* object_ = nullptr;
  std::shared_ptr<const ObjectLife> life_;
};

}  // namespace plenora::engine

#pragma once
// A callback list without arguments. Members are added as (object, member function) so that the
// same pair removes them again; a lambda is removed through the handle that adding it answered.
#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace plenora {

class MulticastAction {
 public:
  template <class C>
  void Add(C* target, void (C::*method)()) {
    entries_.push_back({target, KeyOf(method), [target, method] { (target->*method)(); }, 0});
  }
  template <class C>
  void Remove(C* target, void (C::*method)()) {
    const Key key = KeyOf(method);
    std::erase_if(entries_, [&](const Entry& e) { return e.handle == 0 && e.target == target && e.key == key; });
  }
  int Add(std::function<void()> action) {
    entries_.push_back({nullptr, {}, std::move(action), ++lastHandle_});
    return lastHandle_;
  }
  void Remove(int handle) {
    std::erase_if(entries_, [&](const Entry& e) { return e.handle == handle; });
  }
  int Count() const { return static_cast<int>(entries_.size()); }

  // Runs over a copy, so listeners may add or remove listeners while it runs.
  void Invoke() const {
    if (entries_.empty()) return;
    const auto snapshot = entries_;
    for (const auto& e : snapshot) e.action();
  }

 private:
  using Key = std::array<char, 16>;
  template <class M>
  static Key KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(Key));
    Key key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }
  struct Entry {
    void* target;
    Key key;
    std::function<void()> action;
    int handle;  // 0 for members
  };
  std::vector<Entry> entries_;
  int lastHandle_ = 0;
};

}  // namespace plenora

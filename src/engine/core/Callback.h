#pragma once
// The game's one callback type. A callback made from a member function of an object, or from a
// plain function, compares equal to the same one made again, so a listener removes itself with
// what it added (RemoveListener(this, &C::OnClick)); a lambda or other callable gets an identity
// of its own and is found again only through a copy of the callback, or through the handle that
// adding it to a CallbackList answered. Used by the event bus (frame/events/Callback.h), the UI
// actions, the animator, the gesture recognizers and the puzzle's MulticastAction.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace plenora::engine {

template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <class C, class R>
  Callback(C* target, R (C::*method)(Args...)) : target_(target) {
    using M = R (C::*)(Args...);
    static_assert(sizeof(M) <= sizeof(Key));
    std::memcpy(key_.data(), &method, sizeof(M));
    invoke_ = [](void* t, const Key& k, const Function*, Args... a) {
      M m;
      std::memcpy(&m, k.data(), sizeof(M));
      (static_cast<C*>(t)->*m)(a...);
    };
  }

  Callback(void (*function)(Args...)) {  // NOLINT: implicit on purpose
    std::memcpy(key_.data(), &function, sizeof(function));
    invoke_ = [](void*, const Key& k, const Function*, Args... a) {
      void (*f)(Args...);
      std::memcpy(&f, k.data(), sizeof(f));
      f(a...);
    };
  }

  // A lambda or other callable: equal only to copies of this callback.
  static Callback FromFunction(std::function<void(Args...)> function) {
    static std::atomic<std::uint64_t> next{1};
    Callback c;
    c.id_ = next++;
    std::memcpy(c.key_.data(), &c.id_, sizeof(c.id_));
    c.function_ = std::make_shared<Function>(std::move(function));
    c.invoke_ = [](void*, const Key&, const Function* f, Args... a) { (*f)(a...); };
    return c;
  }

  explicit operator bool() const { return invoke_ != nullptr; }
  void operator()(Args... a) const {
    if (invoke_) invoke_(target_, key_, function_.get(), a...);
  }
  void* Target() const { return target_; }
  // Made by FromFunction: its identity, never 0. 0 for a member or plain function.
  std::uint64_t FunctionId() const { return id_; }

  bool operator==(const Callback& o) const { return invoke_ == o.invoke_ && target_ == o.target_ && key_ == o.key_; }
  std::size_t Hash() const {
    std::size_t h = std::hash<void*>{}(target_);
    for (auto b : key_) h = h * 131 + static_cast<unsigned char>(b);
    return h;
  }

 private:
  using Key = std::array<unsigned char, 16>;
  using Function = std::function<void(Args...)>;
  void* target_ = nullptr;
  Key key_{};
  std::uint64_t id_ = 0;
  std::shared_ptr<Function> function_;
  void (*invoke_)(void*, const Key&, const Function*, Args...) = nullptr;
};

// An ordered list of callbacks. Invoke calls those present when it began, in the order added, so
// that a callback may add or remove callbacks meanwhile.
template <class... Args>
class CallbackList {
 public:
  struct Handle {
    std::uint64_t id = 0;
    bool operator==(const Handle&) const = default;
  };

  Handle Add(Callback<Args...> callback) {
    entries_.push_back(callback);
    return Handle{callback.FunctionId()};
  }
  template <class C, class R>
  void Add(C* target, R (C::*method)(Args...)) {
    entries_.push_back(Callback<Args...>(target, method));
  }
  Handle Add(std::function<void(Args...)> function) { return Add(Callback<Args...>::FromFunction(std::move(function))); }

  void Remove(const Callback<Args...>& callback) {
    std::erase_if(entries_, [&](const Callback<Args...>& c) { return c == callback; });
  }
  template <class C, class R>
  void Remove(C* target, R (C::*method)(Args...)) {
    Remove(Callback<Args...>(target, method));
  }
  void Remove(Handle handle) {
    if (handle.id == 0) return;
    std::erase_if(entries_, [&](const Callback<Args...>& c) { return c.FunctionId() == handle.id; });
  }
  // Every callback made from a member function of `target`.
  void RemoveTarget(const void* target) {
    std::erase_if(entries_, [&](const Callback<Args...>& c) { return c.Target() == target; });
  }
  void Clear() { entries_.clear(); }
  int Count() const { return static_cast<int>(entries_.size()); }
  bool Contains(const Callback<Args...>& callback) const {
    for (const auto& c : entries_)
      if (c == callback) return true;
    return false;
  }

  void Invoke(Args... a) const {
    if (entries_.empty()) return;
    const auto snapshot = entries_;
    for (const auto& c : snapshot) c(a...);
  }

 private:
  std::vector<Callback<Args...>> entries_;
};

}  // namespace plenora::engine

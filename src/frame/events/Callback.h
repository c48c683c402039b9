#pragma once
// A callback that compares equal to another made from the same member function of the same
// object (or the same plain function), so that listeners unsubscribe with what they subscribed.
// A lambda gets an identity of its own and is found again only through a copy of this object.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

namespace plenora {

template <class Arg>
class Callback {
 public:
  Callback() = default;

  template <class C, class R>
  Callback(C* target, R (C::*method)(const Arg&)) : target_(target) {
    using M = R (C::*)(const Arg&);
    static_assert(sizeof(M) <= sizeof(Key));
    std::memcpy(key_.data(), &method, sizeof(M));
    invoke_ = [](void* t, const Key& k, const std::function<void(const Arg&)>&, const Arg& a) {
      M m;
      std::memcpy(&m, k.data(), sizeof(M));
      (static_cast<C*>(t)->*m)(a);
    };
  }

  Callback(void (*function)(const Arg&)) {  // NOLINT: implicit on purpose
    std::memcpy(key_.data(), &function, sizeof(function));
    invoke_ = [](void*, const Key& k, const std::function<void(const Arg&)>&, const Arg& a) {
      void (*f)(const Arg&);
      std::memcpy(&f, k.data(), sizeof(f));
      f(a);
    };
  }

  // A lambda or other callable: equal only to copies of this callback.
  static Callback FromFunction(std::function<void(const Arg&)> function) {
    static std::atomic<std::uint64_t> next{1};
    Callback c;
    const std::uint64_t id = next++;
    std::memcpy(c.key_.data(), &id, sizeof(id));
    c.function_ = std::make_shared<std::function<void(const Arg&)>>(std::move(function));
    c.invoke_ = [](void*, const Key&, const std::function<void(const Arg&)>& f, const Arg& a) { f(a); };
    return c;
  }

  explicit operator bool() const { return invoke_ != nullptr; }
  void operator()(const Arg& a) const {
    if (invoke_) invoke_(target_, key_, function_ ? *function_ : kNone, a);
  }
  void* Target() const { return target_; }

  bool operator==(const Callback& o) const {
    return invoke_ == o.invoke_ && target_ == o.target_ && key_ == o.key_;
  }
  std::size_t Hash() const {
    std::size_t h = std::hash<void*>{}(target_);
    for (auto b : key_) h = h * 131 + static_cast<unsigned char>(b);
    return h;
  }

 private:
  using Key = std::array<char, 16>;
  inline static const std::function<void(const Arg&)> kNone{};
  void* target_ = nullptr;
  Key key_{};
  std::shared_ptr<std::function<void(const Arg&)>> function_;
  void (*invoke_)(void*, const Key&, const std::function<void(const Arg&)>&, const Arg&) = nullptr;
};

}  // namespace plenora

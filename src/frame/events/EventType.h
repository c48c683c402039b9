#pragma once
// Compile-time identity of event types. An event record names its base with `using Base = X;`;
// the chain of bases lets the bus answer exact and assignable matches without RTTI.
#include <string_view>
#include <type_traits>

namespace plenora {

struct EventType {
  std::string_view name;
  const EventType* base;                    // nothing for a root type
  const void* (*toBase)(const void* event); // converts a pointer to this type into one to its base
};

namespace detail {
template <class T, class = void>
struct EventBaseOf { using type = void; };
template <class T>
struct EventBaseOf<T, std::void_t<typename T::Base>> {
  // A type inherits its base's `Base` alias; only a distinct alias names a real base.
  using type = std::conditional_t<std::is_same_v<typename T::Base, T>, void, typename T::Base>;
};

template <class T>
constexpr std::string_view TypeName() {
  std::string_view f = __PRETTY_FUNCTION__;
  const auto start = f.find("T = ") + 4;
  return f.substr(start, f.find_first_of(";]", start) - start);
}
}  // namespace detail

template <class T>
const EventType* EventTypeOf();

namespace detail {
template <class T>
const EventType* MakeEventType() {
  using B = typename EventBaseOf<T>::type;
  if constexpr (std::is_void_v<B>) {
    static const EventType type{TypeName<T>(), nullptr, nullptr};
    return &type;
  } else {
    static_assert(std::is_base_of_v<B, T>, "an event's Base must be one of its base classes");
    static const EventType type{TypeName<T>(), EventTypeOf<B>(), [](const void* p) -> const void* {
                                  return static_cast<const B*>(static_cast<const T*>(p));
                                }};
    return &type;
  }
}
}  // namespace detail

template <class T>
const EventType* EventTypeOf() {
  return detail::MakeEventType<std::remove_cvref_t<T>>();
}

// Walks from `type` towards its roots; answers the event pointer converted to `target`, or nothing
// when a `type` value cannot be used as a `target`.
inline const void* CastEvent(const EventType* type, const void* event, const EventType* target) {
  while (type) {
    if (type == target) return event;
    if (!type->base) return nullptr;
    event = type->toBase(event);
    type = type->base;
  }
  return nullptr;
}

inline bool IsAssignable(const EventType* type, const EventType* target) {
  for (; type; type = type->base)
    if (type == target) return true;
  return false;
}

}  // namespace plenora

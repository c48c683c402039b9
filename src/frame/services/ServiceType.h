#pragma once
// Run-time identity of an abstraction: the address of one static record per type, so that the
// container can key its maps without RTTI.
#include <string_view>
#include <type_traits>

namespace plenora {

struct ServiceType {
  std::string_view name;
};

namespace detail {
template <class T>
constexpr std::string_view ServiceTypeName() {
  std::string_view f = __PRETTY_FUNCTION__;
  const auto start = f.find("T = ") + 4;
  return f.substr(start, f.find_first_of(";]", start) - start);
}
template <class T>
const ServiceType* MakeServiceType() {
  static const ServiceType type{ServiceTypeName<T>()};
  return &type;
}
}  // namespace detail

template <class T>
const ServiceType* ServiceTypeOf() {
  return detail::MakeServiceType<std::remove_cv_t<T>>();
}

// The identity of an object, whatever static type it is handed over as: the same object seen
// through a base class is still the same registration.
template <class T>
const void* ServiceIdentity(T* object) {
  if constexpr (std::is_polymorphic_v<T>) {
    return dynamic_cast<const void*>(object);
  } else {
    return object;
  }
}

}  // namespace plenora

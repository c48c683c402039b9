#pragma once
// Reading numbers from outside JSON into C++ types without undefined casts: an integer field
// takes only an integer token in its range (never a fraction, never a wrapped value), a float
// field only a finite number it can hold. Lists and text-keyed maps are read element by
// element the same way; any other type reads through its own from_json. A value that does not
// fit throws nlohmann's type_error 302, which readers already treat as "unreadable".
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace plenora::engine::checked_json {

template <class T>
struct IsList : std::false_type {};
template <class U, class A>
struct IsList<std::vector<U, A>> : std::true_type {};

template <class T>
struct IsTextMap : std::false_type {};
template <class U, class C, class A>
struct IsTextMap<std::map<std::string, U, C, A>> : std::true_type {};

// True when the token is an integer that T holds.
template <class T>
bool FitsInteger(const nlohmann::json& json) {
  static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
  if (json.is_number_unsigned()) {
    return json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  }
  if (!json.is_number_integer()) return false;
  const auto n = json.get<std::int64_t>();
  if constexpr (std::is_unsigned_v<T>) {
    return n >= 0 && static_cast<std::uint64_t>(n) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  } else {
    return n >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
           n <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
  }
}

// A whole number in a double that T holds: 3.0 fits an int, 5.5 and 1e30 do not.
template <class T>
bool FitsWholeNumber(double d) {
  static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
  // The bounds as doubles: min is a power of two (exact); max + 1 is one too.
  constexpr double kLow = static_cast<double>(std::numeric_limits<T>::min());
  constexpr double kPastHigh = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
  return std::isfinite(d) && d == std::trunc(d) && d >= kLow && d < kPastHigh;
}

template <class T>
void ReadValue(const nlohmann::json& json, T& value) {
  using Error = nlohmann::json::type_error;
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    if (!FitsInteger<T>(json)) throw Error::create(302, "expected an integer in range, got " + json.dump(), &json);
    value = json.is_number_unsigned() ? static_cast<T>(json.get<std::uint64_t>()) : static_cast<T>(json.get<std::int64_t>());
  } else if constexpr (std::is_floating_point_v<T>) {
    const double number = json.is_number() ? json.get<double>() : std::numeric_limits<double>::quiet_NaN();
    if (!std::isfinite(number) || std::abs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
      throw Error::create(302, "expected a finite number in range, got " + json.dump(), &json);
    }
    value = static_cast<T>(number);
  } else if constexpr (IsList<T>::value) {
    if (!json.is_array()) throw Error::create(302, "expected a list, got " + json.dump(), &json);
    T list(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) ReadValue(json[i], list[i]);
    value = std::move(list);
  } else if constexpr (IsTextMap<T>::value) {
    if (!json.is_object()) throw Error::create(302, "expected an object, got " + json.dump(), &json);
    T map;
    for (const auto& [key, item] : json.items()) ReadValue(item, map[key]);
    value = std::move(map);
  } else {
    json.get_to(value);
  }
}

}  // namespace plenora::engine::checked_json

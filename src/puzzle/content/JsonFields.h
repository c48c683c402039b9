#pragma once
// Field-by-name reading shared by the content records: a missing or null member keeps the
// field's default, a member of the wrong type is an error. Numbers are read strictly: an
// integer field takes only an integer in its range, never a fraction or a wrapped value.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace plenora::content_json {

inline void RequireObject(const nlohmann::json& json, std::string_view record) {
  if (!json.is_object()) {
    throw nlohmann::json::type_error::create(302, std::string(record) + " must be a JSON object", &json);
  }
}

template <typename T>
void ReadValue(const nlohmann::json& json, T& value) {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    constexpr auto kMin = static_cast<std::int64_t>(std::numeric_limits<T>::min());
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    const bool fits = json.is_number_unsigned()
                          ? json.get<std::uint64_t>() <= kMax
                          : json.is_number_integer() && json.get<std::int64_t>() >= kMin &&
                                json.get<std::int64_t>() <= static_cast<std::int64_t>(kMax);
    if (!fits) throw nlohmann::json::type_error::create(302, "expected an integer in range, got " + json.dump(), &json);
    value = json.is_number_unsigned() ? static_cast<T>(json.get<std::uint64_t>()) : static_cast<T>(json.get<std::int64_t>());
  } else if constexpr (std::is_floating_point_v<T>) {
    const double number = json.is_number() ? json.get<double>() : std::numeric_limits<double>::quiet_NaN();
    if (!std::isfinite(number) || std::abs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
      throw nlohmann::json::type_error::create(302, "expected a finite number, got " + json.dump(), &json);
    }
    value = static_cast<T>(number);
  } else if constexpr (std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<float>>) {
    if (!json.is_array()) throw nlohmann::json::type_error::create(302, "expected a list, got " + json.dump(), &json);
    value.assign(json.size(), {});
    for (std::size_t i = 0; i < json.size(); ++i) ReadValue(json[i], value[i]);
  } else {
    json.get_to(value);
  }
}

template <typename T>
void ReadOptional(const nlohmann::json& json, const char* key, T& field) {
  const auto it = json.find(key);
  if (it != json.end() && !it->is_null()) ReadValue(*it, field);
}

}  // namespace plenora::content_json

#pragma once
// Field-by-name reading shared by the content records: a missing or null member keeps the
// field's default, a member of the wrong type is an error. Numbers are read strictly: an
// integer field takes only an integer in its range, never a fraction or a wrapped value.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json/CheckedJson.h"

namespace plenora::content_json {

inline void RequireObject(const nlohmann::json& json, std::string_view record) {
  if (!json.is_object()) {
    throw nlohmann::json::type_error::create(302, std::string(record) + " must be a JSON object", &json);
  }
}

template <typename T>
void ReadValue(const nlohmann::json& json, T& value) {
  engine::checked_json::ReadValue(json, value);
}

template <typename T>
void ReadOptional(const nlohmann::json& json, const char* key, T& field) {
  const auto it = json.find(key);
  if (it != json.end() && !it->is_null()) ReadValue(*it, field);
}

}  // namespace plenora::content_json

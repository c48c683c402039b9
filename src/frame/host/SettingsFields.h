#pragma once
// Reading settings records field by name: a missing or null member keeps the field's default,
// a member of the wrong type throws (the caller logs it and falls back).
#include <nlohmann/json.hpp>

#include "engine/json/CheckedJson.h"

namespace plenora::settings_fields {

template <class T>
void Read(const nlohmann::json& record, const char* name, T& field) {
  const auto it = record.find(name);
  if (it != record.end() && !it->is_null()) engine::checked_json::ReadValue(*it, field);
}

}  // namespace plenora::settings_fields

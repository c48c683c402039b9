#pragma once
// Reading settings records field by name: a missing or null member keeps the field's default,
// a member of the wrong type throws (the caller logs it and falls back).
#include <nlohmann/json.hpp>

namespace plenora::settings_fields {

template <class T>
void Read(const nlohmann::json& record, const char* name, T& field) {
  const auto it = record.find(name);
  if (it != record.end() && !it->is_null()) it->get_to(field);
}

}  // namespace plenora::settings_fields

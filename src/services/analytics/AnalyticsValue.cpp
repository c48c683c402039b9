/*
 * Renders a value as text; numbers, maps and lists go through dump, which replaces invalid UTF-8
 * instead of throwing.
 */
#include "services/analytics/AnalyticsValue.h"

namespace plenora {

std::string AnalyticsValueText(const AnalyticsValue& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_null()) return "";
  return value.dump(-1, ' ', false, AnalyticsValue::error_handler_t::replace);
}

}  // namespace plenora

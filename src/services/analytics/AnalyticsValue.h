#pragma once
// Analytics parameter and property values: integers, strings, booleans, nested maps and lists.
// Maps keep insertion order, because log lines and the publisher's JSON read in that order.
#include <string>

#include <nlohmann/json.hpp>

namespace plenora {

using AnalyticsValue = nlohmann::ordered_json;
using AnalyticsParameters = AnalyticsValue::object_t;

// How a value reads as text: strings as they are, booleans "True"/"False", nothing as "",
// maps and lists as compact JSON.
std::string AnalyticsValueText(const AnalyticsValue& value);

}  // namespace plenora

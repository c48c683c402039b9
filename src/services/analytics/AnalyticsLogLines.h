#pragma once
// The text of analytics log lines; the facade and the publisher back end share the layout.
#include <string>

#include "services/analytics/IAnalyticsEvent.h"

namespace plenora::AnalyticsLogLines {

// prefix " sending event 'key' with parameters:\n\r" then "name - value\n\r" per parameter.
std::string Event(const std::string& prefix, const IAnalyticsEvent& event);
// prefix " setting user property 'key' with value: " (or " adding ...") then the value.
std::string Property(const std::string& prefix, bool adding, const std::string& key, const AnalyticsValue& value);
// Through the host's logging sink, when the Analytics module is on in debugLoggingMask.
void Write(const std::string& line);

}  // namespace plenora::AnalyticsLogLines

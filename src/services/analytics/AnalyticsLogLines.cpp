/*
 * Formats analytics events and user properties as text and passes finished lines to the logging
 * sink. Event and Property only build strings; Write picks the sink on each call, so lines move to
 * the host's sink as soon as it is configured.
 */
#include "services/analytics/AnalyticsLogLines.h"

#include "services/host/AppHost.h"

namespace plenora::AnalyticsLogLines {
namespace {
constexpr const char* kBreak = "\n\r";
}

std::string Event(const std::string& prefix, const IAnalyticsEvent& event) {
  std::string line = prefix + " sending event '" + event.Key() + "' with parameters:" + kBreak;
  for (const auto& [name, value] : event.Parameters()) line += name + " - " + AnalyticsValueText(value) + kBreak;
  return line;
}

// Maps and lists start on a new line with one item per line; a single value stays on the same line
// with no break after it, as in "... setting user property 'music' with value: True".
std::string Property(const std::string& prefix, bool adding, const std::string& key, const AnalyticsValue& value) {
  std::string line = prefix + (adding ? " adding user property '" : " setting user property '") + key + "' with value: ";
  if (value.is_object()) {
    line += kBreak;
    for (const auto& [name, item] : value.items()) line += name + " - " + AnalyticsValueText(item) + kBreak;
  } else if (value.is_array()) {
    line += kBreak;
    for (const auto& item : value) line += AnalyticsValueText(item) + kBreak;
  } else {
    line += AnalyticsValueText(value);
  }
  return line;
}

void Write(const std::string& line) {
  static EngineLogging beforeHost;  // the host's sink exists only once it is configured
  ILogging& logger = AppHost::State() == AppHostState::NotConfigured ? beforeHost : AppHost::Logging();
  LoggingExtensions::Log(logger, LoggingModules::Analytics, line);
}

}  // namespace plenora::AnalyticsLogLines

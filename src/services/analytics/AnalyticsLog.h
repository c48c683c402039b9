#pragma once
// The analytics log "analytics.jsonl" of the data folder: one compact JSON object per line,
// {"t": seconds since start, "road": ..., "name": ..., "params": {...}}; user properties carry
// "road": "property", "op": "set" | "add" and "value". Appending never throws: a failed write
// is logged and the event is dropped.
#include <string>

#include "services/analytics/AnalyticsValue.h"

namespace plenora {

class AnalyticsLog {
 public:
  static constexpr const char* FileName = "analytics.jsonl";
  // road: "facade", "publisher" or "channel".
  static void Append(const std::string& road, const std::string& name, const AnalyticsValue& params);
  static void AppendProperty(const std::string& op, const std::string& name, const AnalyticsValue& value);
};

}  // namespace plenora

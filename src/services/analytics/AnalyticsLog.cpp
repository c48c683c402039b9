/*
 * Turns events and user-property changes into JSON lines and appends them to one file in the data
 * folder. Both entry points build an object and pass it to a shared writer, which sets the time,
 * serialises and flushes. The file is opened anew for each line, so no stream is held between
 * calls.
 */
#include "services/analytics/AnalyticsLog.h"

#include <chrono>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/platform/storage/DataFolder.h"

namespace plenora {
namespace {

// Taken once during static initialisation; the steady clock keeps the times unaffected by changes
// to the system clock.
const auto kStart = std::chrono::steady_clock::now();

void Write(AnalyticsValue line) {
  line["t"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
  // A whole line per flush: a kill can at worst cut the last line.
  const std::string text = line.dump(-1, ' ', false, AnalyticsValue::error_handler_t::replace) + "\n";
  std::ofstream out(engine::DataFolder::PathOf(AnalyticsLog::FileName), std::ios::app | std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  if (!out) engine::Log::Warning("[AnalyticsLog] cannot append to " + std::string(AnalyticsLog::FileName));
}

}  // namespace

void AnalyticsLog::Append(const std::string& road, const std::string& name, const AnalyticsValue& params) {
  AnalyticsValue line = AnalyticsValue::object();
  // Reserves first place for the time: the object keeps insertion order, and Write later replaces
  // the value without moving it.
  line["t"] = 0.0;
  line["road"] = road;
  line["name"] = name;
  line["params"] = params.is_null() ? AnalyticsValue::object() : params;
  Write(std::move(line));
}

void AnalyticsLog::AppendProperty(const std::string& op, const std::string& name, const AnalyticsValue& value) {
  AnalyticsValue line = AnalyticsValue::object();
  line["t"] = 0.0;
  line["road"] = "property";
  line["op"] = op;
  line["name"] = name;
  line["value"] = value;
  Write(std::move(line));
}

}  // namespace plenora

#include "services/analytics/AnalyticsLog.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/platform/storage/DataFolder.h"

namespace plenora {
namespace {

// Taken once during static initialisation; the steady clock keeps the times unaffected by changes
// to the system clock.
const auto kStart = std::chrono::steady_clock::now();

// A kill can cut the last line of an earlier run; the first line of this run starts on a line
// of its own, so that the cut line stays one bad line and does not swallow a good one.
bool EndsTorn(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0) return false;
  in.seekg(-1, std::ios::end);
  char last = '\n';
  in.get(last);
  return in && last != '\n';
}

void Write(AnalyticsValue line) {
  static std::filesystem::path checked;  // the data folder can change between runs in tests
  static bool warned = false;
  line["t"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
  const auto path = engine::DataFolder::PathOf(AnalyticsLog::FileName);
  // A whole line per flush: a kill can at worst cut the last line.
  std::string text = line.dump(-1, ' ', false, AnalyticsValue::error_handler_t::replace) + "\n";
  if (checked != path) {
    checked = path;
    if (EndsTorn(path)) text.insert(text.begin(), '\n');
  }
  std::ofstream out(path, std::ios::app | std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  // Analytics never stop the game; one line says they are being lost.
  if (!out && !warned) {
    warned = true;
    engine::Log::Warning("[AnalyticsLog] cannot append to " + path.string() + "; analytics of this run are not kept");
  }
  if (out) warned = false;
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

#include "engine/log/Log.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

namespace plenora::engine {
namespace {
struct LogState {
  std::mutex lock;
  std::ofstream file;
  bool echo = true;
  int nextSink = 1;
  std::map<int, Log::Sink> sinks;
};
LogState& State() {
  static LogState state;
  return state;
}
// Taken before main: every line of the console and the log file says when it came, so start-up
// and screen timings can be read from a log.
const auto kStart = std::chrono::steady_clock::now();

std::string Stamp() {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
  char text[24];
  std::snprintf(text, sizeof text, "[%9.3f] ", seconds);
  return text;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "WARN ";
    case LogLevel::Error: return "ERROR ";
    default: return "";
  }
}
}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
  auto& s = State();
  std::map<int, Sink> sinks;
  {
    std::lock_guard guard(s.lock);
    const std::string stamp = s.echo || s.file.is_open() ? Stamp() : std::string();
    if (s.echo)
      std::fprintf(stderr, "%s%s%.*s\n", stamp.c_str(), Prefix(level), static_cast<int>(line.size()), line.data());
    if (s.file.is_open()) {
      s.file << stamp << Prefix(level) << line << '\n';
      s.file.flush();
    }
    sinks = s.sinks;
  }
  for (auto& [id, sink] : sinks) sink(level, line);
}

bool Log::OpenFile(const std::string& path) {
  auto& s = State();
  std::lock_guard guard(s.lock);
  // Opening a stream that is already open fails, so the old file goes first. With no file open,
  // close sets a failure flag, which a successful open clears.
  s.file.close();
  s.file.open(path, std::ios::app);
  return s.file.is_open();
}

void Log::CloseFile() {
  auto& s = State();
  std::lock_guard guard(s.lock);
  s.file.close();
}

void Log::SetEchoToStderr(bool echo) {
  auto& s = State();
  std::lock_guard guard(s.lock);
  s.echo = echo;
}

int Log::AddSink(Sink sink) {
  auto& s = State();
  std::lock_guard guard(s.lock);
  // Ids count up and are not reused, so an old id cannot remove a newer sink.
  const int id = s.nextSink++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  auto& s = State();
  std::lock_guard guard(s.lock);
  s.sinks.erase(id);
}

LogCapture::LogCapture()
    : id_(Log::AddSink([this](LogLevel level, std::string_view line) {
        lines_.push_back(std::string(Prefix(level)) + std::string(line));
      })) {}
LogCapture::~LogCapture() { Log::RemoveSink(id_); }
// The prefix is searched as well, so "WARN " finds any warning.
bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace plenora::engine

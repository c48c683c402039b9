#pragma once
// The engine log: plain lines to stderr, to an optional file (--log), and to any sinks that tests
// or the in-game message view attach. Console and file lines start with the seconds since the
// program started, "[    1.234] ". Safe to call from any thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plenora::engine {

enum class LogLevel { Info, Warning, Error };

struct Log {
  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);
  static void Write(LogLevel level, std::string_view line);

  // Appends every later line to `path`; answers false when it cannot be opened.
  static bool OpenFile(const std::string& path);
  static void CloseFile();
  static void SetEchoToStderr(bool echo);

  using Sink = std::function<void(LogLevel, std::string_view)>;
  static int AddSink(Sink sink);  // answers an id for RemoveSink
  static void RemoveSink(int id);
};

// Captures log lines for as long as it lives (tests assert on what was logged).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;

 private:
  int id_;
  std::vector<std::string> lines_;
};

}  // namespace plenora::engine

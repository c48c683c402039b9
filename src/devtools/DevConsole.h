#pragma once
// The developer console: one line, a word and its arguments ("gems 100", "level fox",
// "tutorial reset", "now 2027-01-05T10:00"). `help` lists every command.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace plenora::devtools {

class DevConsole {
 public:
  struct Command {
    std::string usage;
    std::string help;
  };

  // Runs a line and answers what it printed; the line and its answer join the history.
  std::string Execute(std::string_view line);
  static const std::vector<Command>& Commands();
  const std::deque<std::string>& History() const { return history_; }

 private:
  std::deque<std::string> history_;
};

}  // namespace plenora::devtools

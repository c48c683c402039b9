/*
 * Reads a typed line, finds its command in a table and runs the matching developer action. Execute
 * splits the line at whitespace, takes the first word as the name and passes the rest to the
 * entry, which checks the arguments and either calls the action or answers with its usage. The
 * same table feeds the help list, so a new entry is both runnable and listed. Non-empty lines and
 * their answers go into a bounded history.
 */
#include "devtools/DevConsole.h"

#include <charconv>
#include <functional>
#include <sstream>

#include "devtools/DevActions.h"
#include "engine/log/Log.h"

namespace plenora::devtools {
namespace {

// Counts history entries, and Execute adds two for each command, so 200 holds the last 100
// commands with their answers.
constexpr std::size_t kHistoryLines = 200;

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The whole text must be a number that fits an int: "12" gives 12 and "-2" gives -2, while "12x",
// "+3" and empty text give nothing.
std::optional<int> Number(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "YYYY-MM-DDTHH:MM[:SS]" or a day "YYYY-MM-DD" (its midnight).
std::optional<engine::DateTime> Moment(std::string text) {
  // Missing parts are filled in by length: 10 characters get a midnight time, 16 get seconds. Text
  // of another length goes to the parser as it is.
  if (text.size() == 10) text += "T00:00:00";
  if (text.size() == 16) text += ":00";
  return engine::ParseLocalDateTime(text);
}

// "+3h", "-2d", "90m": a shift of the clock.
std::optional<engine::DateTicks> Shift(const std::string& text) {
  if (text.size() < 2) return std::nullopt;
  const char unit = text.back();
  std::string digits = text.substr(0, text.size() - 1);
  // std::from_chars takes a minus sign but not a plus, so "+3h" has to become "3" first, while
  // "-2d" can stay "-2".
  if (!digits.empty() && digits[0] == '+') digits.erase(0, 1);
  const std::optional<int> n = Number(digits);
  if (!n) return std::nullopt;
  switch (unit) {
    case 'm': return std::chrono::minutes(*n);
    case 'h': return std::chrono::hours(*n);
    case 'd': return std::chrono::days(*n);
    default: return std::nullopt;
  }
}

using Args = std::vector<std::string>;
using Run = std::function<DevResult(const Args&)>;

DevResult Usage(const std::string& usage) { return {false, "usage: " + usage}; }

// The lambda keeps the `usage` pointer, not a copy of the text, so pass a string that lives as
// long as the table, such as a literal.
Run CounterCommand(const char* usage, DevResult (*set)(int)) {
  return [usage, set](const Args& a) {
    const std::optional<int> n = a.size() == 1 ? Number(a[0]) : std::nullopt;
    return n ? set(*n) : Usage(usage);
  };
}

struct Entry {
  DevConsole::Command command;
  Run run;
};

// Built on first use and then kept. The first word of each usage text is the name Execute matches,
// so rewording it renames the command; with two equal names the earlier entry wins.
const std::vector<Entry>& Table() {
  static const std::vector<Entry> table = {
      {{"gems N", "set the gems"}, CounterCommand("gems N", SetGems)},
      {{"hints N", "set the hints"}, CounterCommand("hints N", SetHints)},
      {{"keys N", "set the keys (0 to 3)"}, CounterCommand("keys N", SetKeys)},
      {{"xp N", "set the experience"}, CounterCommand("xp N", SetExperience)},
      {{"rank N", "set the experience to where rank N begins"}, CounterCommand("rank N", SetRank)},
      {{"style NAME", "switch the style"},
       [](const Args& a) { return a.size() == 1 ? SetStyle(a[0]) : Usage("style NAME"); }},
      {{"complete ID", "mark a level completed"},
       [](const Args& a) { return a.size() == 1 ? CompleteLevel(a[0]) : Usage("complete ID"); }},
      {{"tutorial reset | tutorial done ID", "show every tutorial again, or mark one completed"},
       [](const Args& a) {
         if (a.size() == 1 && a[0] == "reset") return ResetTutorials();
         if (a.size() == 2 && a[0] == "done") return CompleteTutorial(a[1]);
         return Usage("tutorial reset | tutorial done ID");
       }},
      {{"open on|off", "open every level and the daily challenge for this run"},
       [](const Args& a) {
         if (a.size() == 1 && (a[0] == "on" || a[0] == "off")) return SetContentOpen(a[0] == "on");
         return Usage("open on|off");
       }},
      {{"remote KEY [VALUE]", "override a remote value for this run (no value: clear it)"},
       [](const Args& a) {
         // Words are split at whitespace, so a value containing a space arrives as extra arguments
         // and is refused here.
         if (a.empty() || a.size() > 2) return Usage("remote KEY [VALUE]");
         return OverrideRemoteValue(a[0], a.size() == 2 ? a[1] : std::string());
       }},
      {{"level ID", "play a level"}, [](const Args& a) { return a.size() == 1 ? EnterLevel(a[0]) : Usage("level ID"); }},
      {{"daily [YYYY-MM-DD]", "play the daily level of a day (today by the game clock)"},
       [](const Args& a) {
         if (a.empty()) return EnterDaily(std::nullopt);
         const auto day = a.size() == 1 ? Moment(a[0]) : std::nullopt;
         return day ? EnterDaily(day) : Usage("daily [YYYY-MM-DD]");
       }},
      {{"map", "back to the level map"}, [](const Args&) { return EnterMap(); }},
      {{"segment", "complete the open segment"}, [](const Args&) { return CompleteSegment(); }},
      {{"autoplay on|off", "start or stop the auto player"},
       [](const Args& a) {
         if (a.size() == 1 && (a[0] == "on" || a[0] == "off")) return SetAutoPlayer(a[0] == "on");
         return Usage("autoplay on|off");
       }},
      {{"now YYYY-MM-DDTHH:MM[:SS]", "set the game clock"},
       [](const Args& a) {
         const auto when = a.size() == 1 ? Moment(a[0]) : std::nullopt;
         return when ? SetNow(*when) : Usage("now YYYY-MM-DDTHH:MM[:SS]");
       }},
      {{"shift +Nh | -Nd | Nm", "move the game clock by hours, days or minutes"},
       [](const Args& a) {
         const auto by = a.size() == 1 ? Shift(a[0]) : std::nullopt;
         return by ? ShiftClock(*by) : Usage("shift +Nh | -Nd | Nm");
       }},
  };
  return table;
}

// A usage without a space, such as "map", comes back whole, because substr clamps the npos that
// find returns.
std::string FirstWord(const std::string& usage) { return usage.substr(0, usage.find(' ')); }

}  // namespace

const std::vector<DevConsole::Command>& DevConsole::Commands() {
  static const std::vector<Command> commands = [] {
    // Help is added by hand because Execute answers it itself and it has no entry in the table.
    std::vector<Command> list{{"help", "list the commands"}};
    for (const Entry& e : Table()) list.push_back(e.command);
    return list;
  }();
  return commands;
}

std::string DevConsole::Execute(std::string_view line) {
  Args words = Words(line);
  std::string answer;
  // A blank line returns here, before the history is touched.
  if (words.empty()) return answer;
  const std::string name = words.front();
  words.erase(words.begin());
  if (name == "help") {
    for (const Command& c : Commands()) answer += (answer.empty() ? "" : "\n") + c.usage + "  - " + c.help;
  } else {
    // Stands as the answer unless an entry matches below and replaces it with the action's own
    // message.
    answer = "unknown command '" + name + "'; try help";
    for (const Entry& e : Table()) {
      if (FirstWord(e.command.usage) != name) continue;
      const DevResult result = e.run(words);
      answer = result.message;
      engine::Log::Info("[DevTools] " + std::string(line) + ": " + answer);
      break;
    }
  }
  // Reached by help and unknown commands as well, though only commands from the table are logged.
  // A long help answer still counts as one entry.
  history_.push_back("> " + std::string(line));
  history_.push_back(answer);
  while (history_.size() > kHistoryLines) history_.pop_front();
  return answer;
}

}  // namespace plenora::devtools

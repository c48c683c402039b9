/*
 * Tracks the set of files whose writes fail and turns it into one notice for the listeners. Failed
 * and Recovered change the set, and the owed flag remembers a notice that nobody has received yet.
 * GiveNotice runs after a new failure and after a listener is added, so whichever comes second
 * delivers it.
 */
#include "engine/platform/storage/StorageFaults.h"

#include <map>
#include <set>

#include "engine/log/Log.h"

namespace plenora::engine {
namespace {

struct State {
  std::set<std::filesystem::path> failing;
  std::map<int, std::function<void()>> listeners;
  int nextId = 1;
  bool owed = false;
};

// Never destroyed: saves still report while the process ends.
State& The() {
  static auto* state = new State();
  return *state;
}

void GiveNotice() {
  State& state = The();
  if (!state.owed || state.listeners.empty()) return;
  // Cleared before the listeners run, so one that adds another listener does not set off the
  // notice again.
  state.owed = false;
  Log::Info(std::string("[Storage] notice shown: ") + StorageFaults::kNoticeText);
  // A copy: a listener may remove itself.
  const auto listeners = state.listeners;
  for (const auto& [id, listener] : listeners) listener();
}

}  // namespace

void StorageFaults::Failed(const std::filesystem::path& file, const std::string& reason) {
  State& state = The();
  // Repeated failures of the same file stop here, without a second log line.
  if (!state.failing.insert(file).second) return;
  Log::Error("[Storage] " + file.filename().string() + " cannot be saved (" + reason + "); playing on in memory");
  // Size 1 means that the set was empty before: a second failing file makes it 2 and owes nothing
  // new.
  if (state.failing.size() == 1) state.owed = true;
  GiveNotice();
}

void StorageFaults::Recovered(const std::filesystem::path& file) {
  State& state = The();
  if (state.failing.erase(file) == 0) return;
  Log::Info("[Storage] " + file.filename().string() + " is saved again");
  // A notice not yet delivered is dropped once no file is failing.
  if (state.failing.empty()) state.owed = false;
}

bool StorageFaults::IsFailing() { return !The().failing.empty(); }

bool StorageFaults::IsFailing(const std::filesystem::path& file) { return The().failing.count(file) > 0; }

int StorageFaults::AddNoticeListener(std::function<void()> listener) {
  State& state = The();
  const int id = state.nextId++;
  state.listeners.emplace(id, std::move(listener));
  GiveNotice();
  return id;
}

void StorageFaults::RemoveNoticeListener(int id) { The().listeners.erase(id); }

void StorageFaults::Reset() { The() = State{}; }

}  // namespace plenora::engine

#pragma once
// The last events of the game's, the host's and the styles' buses, for the Events tab: one
// subscriber that takes every event type, joined to each bus once it exists.
#include <deque>
#include <memory>
#include <string>

namespace plenora {
class IEventBus;
}

namespace plenora::devtools {

class DevEventLog {
 public:
  struct Entry {
    double time = 0;  // the game's unscaled seconds
    std::string bus;
    std::string name;
  };

  DevEventLog();
  ~DevEventLog();
  DevEventLog(const DevEventLog&) = delete;
  DevEventLog& operator=(const DevEventLog&) = delete;

  // Joins the buses that have appeared since the last call (the game starts them one by one).
  void Attach();
  const std::deque<Entry>& Entries() const { return entries_; }
  void Record(const std::string& bus, std::string_view name);

 private:
  struct Listener;
  struct Joined {
    IEventBus* bus = nullptr;
    std::shared_ptr<Listener> listener;
  };
  void Join(Joined& slot, IEventBus* bus, const char* name);

  std::deque<Entry> entries_;
  Joined game_, host_, styles_;
};

}  // namespace plenora::devtools

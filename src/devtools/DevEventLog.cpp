/*
 * Keeps the last events of up to three buses in memory. Attach looks up the buses that exist and
 * hands them to Join, which subscribes one listener per bus; the bus calls that listener, which
 * passes the event type's name on to Record. A listener points back at the log without owning it,
 * so the log clears that pointer before it goes or gives a listener up.
 */
#include "devtools/DevEventLog.h"

#include "engine/core/Engine.h"
#include "frame/director/Director.h"
#include "frame/events/EventBus.h"
#include "frame/events/EventSubscriber.h"
#include "services/host/AppHost.h"
#include "services/styles/StylesManager.h"

namespace plenora::devtools {
namespace {
constexpr std::size_t kEntries = 300;
}

struct DevEventLog::Listener final : IEventSubscriber {
  Listener(DevEventLog& log, std::string bus) : log(&log), bus(std::move(bus)) {}
  // Takes every type while the log lives and none once the pointer is cleared, so a listener left
  // on a bus goes quiet.
  bool HandlesEvent(const EventType*) const override { return log != nullptr; }
  void HandleEvent(const EventType* type, const void*) override {
    if (log) log->Record(bus, type ? type->name : "?");
  }
  bool Equals(const IEventSubscriber& other) const override { return &other == this; }
  std::size_t Hash() const override { return std::hash<const void*>()(this); }

  DevEventLog* log;  // cleared when the log goes: a bus may keep its subscribers longer
  std::string bus;
};

DevEventLog::DevEventLog() = default;

DevEventLog::~DevEventLog() {
  IEventBus* host = AppHost::State() != AppHostState::NotConfigured ? &AppHost::EventBus() : nullptr;
  IEventBus* styles = Director::Styles() ? &Director::Styles()->EventBus() : nullptr;
  const std::pair<Joined*, IEventBus*> slots[] = {{&game_, Director::EventBus()}, {&host_, host}, {&styles_, styles}};
  for (const auto& [slot, live] : slots) {
    if (!slot->listener) continue;
    // Cleared first and for each listener, whether or not its bus can still be reached.
    slot->listener->log = nullptr;
    // The stored bus pointer is only compared, not followed: a replaced bus may be gone, so
    // Unsubscribe goes to the bus that is live now and only if it is the one joined.
    if (slot->bus == live) live->Unsubscribe(*slot->listener);
  }
}

void DevEventLog::Join(Joined& slot, IEventBus* bus, const char* name) {
  // An unchanged bus is left alone, which lets Attach run every frame without subscribing twice; a
  // missing bus leaves the slot as it was.
  if (bus == nullptr || bus == slot.bus) return;
  if (slot.listener) slot.listener->log = nullptr;  // its bus was replaced
  slot.bus = bus;
  slot.listener = std::make_shared<Listener>(*this, name);
  bus->Subscribe(slot.listener);
}

void DevEventLog::Attach() {
  Join(game_, Director::EventBus(), "game");
  if (AppHost::State() != AppHostState::NotConfigured) Join(host_, &AppHost::EventBus(), "host");
  if (StylesManager* styles = Director::Styles()) Join(styles_, &styles->EventBus(), "styles");
}

void DevEventLog::Record(const std::string& bus, std::string_view name) {
  const engine::Engine* engine = engine::Engine::Current();
  constexpr std::string_view kNamespace = "plenora::";
  // Only a leading prefix is cut: "plenora::LevelWon" is stored as "LevelWon", and a name from
  // another namespace stays whole.
  if (name.starts_with(kNamespace)) name.remove_prefix(kNamespace.size());
  entries_.push_back(Entry{engine ? engine->UnscaledTimeSinceStart() : 0.0, bus, std::string(name)});
  while (entries_.size() > kEntries) entries_.pop_front();
}

}  // namespace plenora::devtools

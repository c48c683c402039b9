#pragma once
// Leaves the level for the map. A press hands the leaving action to whoever listens (the pause
// panel asks the player first); with no listener nothing happens.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace plenora {

class ReturnButton : public engine::Component {
 public:
  using ReturnAction = void (*)();
  // Listeners as plain functions or (object, member) pairs, removed with the same pair.
  class ClickEvent {
   public:
    template <class C>
    void Add(C* target, void (C::*method)(ReturnAction)) {
      entries.push_back({target, [target, method](ReturnAction a) { (target->*method)(a); }});
    }
    void Remove(const void* target) {
      std::erase_if(entries, [target](const Entry& e) { return e.target == target; });
    }
    void Invoke(ReturnAction action) const {
      const auto snapshot = entries;
      for (const auto& e : snapshot) e.call(action);
    }
    int Count() const { return static_cast<int>(entries.size()); }

   private:
    struct Entry {
      const void* target;
      std::function<void(ReturnAction)> call;
    };
    std::vector<Entry> entries;
  };
  inline static ClickEvent OnClickEvent;

  engine::Button* button = nullptr;

  // Offers the return interstitial, then enters the map.
  static void GotoMain();
  void Click() { OnClickEvent.Invoke(&ReturnButton::GotoMain); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace plenora

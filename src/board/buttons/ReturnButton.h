#pragma once
// Leaves the level for the map. A press hands the leaving action to whoever listens (the pause
// panel asks the player first); with no listener nothing happens.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "frame/session/RunningGame.h"

namespace plenora {

class ReturnButton : public engine::Component {
 public:
  using ReturnAction = void (*)();
  // Listeners as (object, member) pairs of the engine's CallbackList; a listener removes every
  // pair of its object with RemoveTarget(this).
  using ClickEvent = engine::CallbackList<ReturnAction>;
  static ClickEvent& OnClickEvent() { return RunningGame::Current().returnClick; }  // state: frame/session/RunningGame.h

  engine::Button* button = nullptr;

  // Offers the return interstitial, then enters the map.
  static void GotoMain();
  void Click() { OnClickEvent().Invoke(&ReturnButton::GotoMain); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace plenora

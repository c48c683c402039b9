#pragma once
// Reports the app's foreground state to analytics: "open_app" when created and on resume,
// "close_app" on pause. On the desktop, pause is losing focus or being minimised.
#include "engine/core/Component.h"

namespace plenora {

class ApplicationStateTracker : public engine::Component {
 protected:
  void Awake() override;
  void Update(float deltaTime) override;

 private:
  static void Report(const char* eventName);
  bool paused_ = false;
};

}  // namespace plenora

#pragma once
// The back key (Escape on the desktop): stores the settings, then closes the topmost open dialog,
// or, when none is open, offers the exit pop-up and the channel's exit interstitial.
#include "engine/core/Component.h"

namespace plenora {

class ExitView;

class ExitDetector : public engine::Component {
 public:
  void SetExitView(ExitView* view) { exitView_ = view; }

 protected:
  void Update(float deltaTime) override;

 private:
  ExitView* exitView_ = nullptr;
};

}  // namespace plenora

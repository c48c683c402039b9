#pragma once
// The back key (Escape on the desktop): stores the settings, then closes the topmost open dialog,
// or, when none is open, lets the channel ask with its own exit dialog when it has one, else
// offers the exit pop-up and the channel's exit interstitial. It also sets the engine's
// multi-touch switch before its first frame.
#include "engine/core/Component.h"

namespace plenora {

class ExitView;

class ExitDetector : public engine::Component {
 public:
  // On: the board's pinch zoom needs two fingers.
  bool multiTouchEnabled = true;

  void SetExitView(ExitView* view) { exitView_ = view; }

 protected:
  void Start() override;
  void Update(float deltaTime) override;

 private:
  ExitView* exitView_ = nullptr;
};

}  // namespace plenora

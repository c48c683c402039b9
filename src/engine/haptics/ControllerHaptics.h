#pragma once
// Desktop haptics: rumbles the first connected game controller; with none, plays nothing.
#include "engine/haptics/IHaptics.h"

struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;

namespace plenora::engine {

class ControllerHaptics : public IHaptics {
 public:
  ControllerHaptics();
  ~ControllerHaptics() override;
  ControllerHaptics(const ControllerHaptics&) = delete;
  ControllerHaptics& operator=(const ControllerHaptics&) = delete;

 protected:
  void Perform(HapticKind kind) override;

 private:
  SDL_GameController* Controller();

  bool subsystemStarted = false;
  SDL_GameController* controller = nullptr;
};

}  // namespace plenora::engine

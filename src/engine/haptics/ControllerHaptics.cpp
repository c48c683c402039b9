/*
 * Turns a haptic kind into a two-motor rumble on an SDL game controller. Play in the base class
 * reaches Perform while haptics are enabled; Perform asks Controller for an attached pad, opening
 * one if needed, and takes the strengths from RumbleOf. If the subsystem did not start in the
 * constructor, Controller answers null and nothing plays.
 */
#include "engine/haptics/ControllerHaptics.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace plenora::engine {
namespace {

struct Rumble {
  Uint16 low;   // low-frequency motor, 0..0xFFFF
  Uint16 high;  // high-frequency motor
  Uint32 durationMs;
};

// Strengths are shares of 0xFFFF: Medium runs the low motor at 0x5000, about 31 percent, and the
// high one at 0x7000, about 44 percent, for 60 ms.
Rumble RumbleOf(HapticKind kind) {
  switch (kind) {
    case HapticKind::Light: return {0x2000, 0x4000, 40};
    case HapticKind::Medium: return {0x5000, 0x7000, 60};
    case HapticKind::Heavy: return {0xC000, 0xC000, 90};
    case HapticKind::Selection: return {0x0000, 0x3000, 25};
    case HapticKind::Success: return {0x3000, 0x8000, 120};
    case HapticKind::Warning: return {0x7000, 0x5000, 150};
    case HapticKind::Failure: return {0xA000, 0x4000, 200};
    case HapticKind::Default: return {0x6000, 0x6000, 80};
    case HapticKind::Vibrate: return {0xFFFF, 0xFFFF, 400};
  }
  return {0, 0, 0};
}

}  // namespace

ControllerHaptics::ControllerHaptics() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning(std::string("[Haptics] no game controller support: ") + SDL_GetError());
    return;
  }
  subsystemStarted = true;
}

ControllerHaptics::~ControllerHaptics() {
  if (controller != nullptr) SDL_GameControllerClose(controller);
  // SDL counts the starts of a subsystem, so only a start that succeeded is paired with a quit.
  // The pad is closed first, while the subsystem still runs.
  if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SDL_GameController* ControllerHaptics::Controller() {
  if (!subsystemStarted) return nullptr;
  if (controller != nullptr && SDL_GameControllerGetAttached(controller)) return controller;
  // A pad that was unplugged is closed before the search, so its handle is not leaked and the next
  // Perform can pick up another one.
  if (controller != nullptr) {
    SDL_GameControllerClose(controller);
    controller = nullptr;
  }
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    controller = SDL_GameControllerOpen(i);
    if (controller != nullptr) break;
  }
  return controller;
}

void ControllerHaptics::Perform(HapticKind kind) {
  SDL_GameController* pad = Controller();
  if (pad == nullptr) return;
  Rumble rumble = RumbleOf(kind);
  // A controller without motors answers an error; that is no fault of the game.
  SDL_GameControllerRumble(pad, rumble.low, rumble.high, rumble.durationMs);
}

}  // namespace plenora::engine

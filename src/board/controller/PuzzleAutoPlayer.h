#pragma once
// Solves the current level line by line at a watchable pace, through the same operations a
// player's gestures use, while the player's input is blocked.
#include <memory>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "frame/session/RunningGame.h"

namespace plenora {

// Whatever teaches on the board (the tutorials) can hold the walk while it presents something,
// as a player waits for a message before drawing on. Bound in the Director's container.
class IAutoPlayerGuide {
 public:
  virtual ~IAutoPlayerGuide() = default;
  virtual bool IsHoldingAutoPlayer() const = 0;
};

class PuzzleAutoPlayer {
 public:
  // Set by the app's --autoplay: every level entered plays itself.
  static bool& playEveryLevel() { return RunningGame::Current().playEveryLevel; }  // state: frame/session/RunningGame.h

  int Delay = 100;  // milliseconds after each line

  // Runs until the walkthrough ends. Stops when the current gameplay playground unloads, and
  // when `lifetime` (the controller's) is cancelled.
  engine::Task<void> Activate(engine::CancellationToken lifetime = {});
  void Deactivate();
  void Dispose() { source.reset(); }
  bool IsActive() const { return active; }

  engine::Task<void> StartWalkthrough(engine::CancellationToken token);

 private:
  std::unique_ptr<engine::CancellationTokenSource> source;
  bool active = false;
};

}  // namespace plenora

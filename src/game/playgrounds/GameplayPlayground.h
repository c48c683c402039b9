#pragma once
// The gameplay of one level: finds the scene's puzzle controller and overlay, loads the level
// into them, opens the level-complete screen when the picture is finished, and owns a
// cancellation source that long tasks of the level (the auto player) stop on when the
// playground unloads.
#include <functional>
#include <memory>

#include "engine/task/Cancellation.h"
#include "frame/playgrounds/Playground.h"
#include "puzzle/content/LevelPreset.h"
#include "puzzle/content/LevelType.h"

namespace plenora {

class PuzzleController;
class GameplayOverlay;
struct PuzzleCompleteEvent;

enum class GameplayState : int { None = 0, Active = 1, Waiting = 2, Lost = 3, Won = 4 };

class GameplayPlayground : public Playground {
 public:
  GameplayPlayground(plenora::LevelPreset levelPreset, plenora::LevelType levelType);
  // A playground dropped without unloading must not stay on the bus.
  ~GameplayPlayground() override;

  const plenora::LevelPreset& LevelPreset() const { return levelPreset_; }
  plenora::LevelType LevelType() const { return levelType_; }
  PuzzleController* Puzzle() const { return puzzle_; }
  GameplayOverlay* Overlay() const { return overlay_; }
  // Empty once the playground has unloaded.
  engine::CancellationTokenSource* CancellationSource() const override { return cancellation_.get(); }

  GameplayState State() const { return state_; }
  void State(GameplayState next) { TryUpdateState(next); }
  void TryUpdateState(GameplayState next);
  std::function<void(GameplayState)> OnStateChanged;

  void LoadAdditionalObjects(Callback onLoaded) override;
  void UnloadAdditionalObjects(Callback onUnloaded) override;

 private:
  static engine::Task<void> LoadObjects(std::shared_ptr<GameplayPlayground> self, Callback onLoaded);
  void OnPuzzleComplete(const PuzzleCompleteEvent&);
  void UnsubscribeComplete();

  plenora::LevelPreset levelPreset_;
  plenora::LevelType levelType_;
  PuzzleController* puzzle_ = nullptr;
  GameplayOverlay* overlay_ = nullptr;
  std::unique_ptr<engine::CancellationTokenSource> cancellation_ = std::make_unique<engine::CancellationTokenSource>();
  GameplayState state_ = GameplayState::None;
  bool subscribedComplete_ = false;
  bool completed_ = false;
};

}  // namespace plenora

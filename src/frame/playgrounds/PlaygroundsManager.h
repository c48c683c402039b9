#pragma once
// Switches between the game's places. A new playground is fully up before the current one is
// unloaded, and a failed entry leaves the current playground as it was.
#include <functional>
#include <memory>
#include <optional>

#include "frame/playgrounds/Playground.h"

namespace plenora {

struct LevelConfig;
struct LevelPreset;
enum class LevelType;

// Makes the game's places; bound by the composition (game/playgrounds), which knows the level
// map and the board. The frame only switches between what it is given.
class IPlaygroundFactory {
 public:
  virtual ~IPlaygroundFactory() = default;
  virtual std::shared_ptr<Playground> MakeCollection(std::optional<PlaygroundSettings> settings) = 0;
  // Null when no preset is known for the level (the tutorial's version wins while it is offered).
  virtual std::shared_ptr<Playground> MakeGameplay(const LevelConfig& config) = 0;
  virtual std::shared_ptr<Playground> MakeGameplay(const LevelPreset& preset, LevelType levelType) = 0;
};

class PlaygroundsManager {
 public:
  using Callback = Playground::Callback;

  explicit PlaygroundsManager(std::shared_ptr<const PlaygroundsSettings> settings,
                              std::shared_ptr<IPlaygroundFactory> factory = nullptr);

  const PlaygroundsSettings& Settings() const { return *settings_; }
  Playground* CurrentPlayground() const { return current_.get(); }
  template <class T>
  T* GetCurrentPlayground() const {
    return dynamic_cast<T*>(current_.get());
  }

  void EnterPlayground(std::shared_ptr<Playground> playground, Callback onEntered);
  // The level map, in the scene named by the "Collection" entry of the settings.
  void EnterCollection(Callback onEntered);
  // Takes the tutorial version of the level while the tutorial controller offers one.
  void EnterGameplay(const LevelConfig& config, Callback onEntered);
  void EnterGameplay(const LevelPreset& preset, LevelType levelType, Callback onEntered);

 private:
  std::shared_ptr<const PlaygroundsSettings> settings_;
  std::shared_ptr<IPlaygroundFactory> factory_;
  std::shared_ptr<Playground> current_;
};

}  // namespace plenora

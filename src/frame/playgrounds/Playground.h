#pragma once
// One of the game's places, backed by its own scene. A playground is made for one entry: it
// loads its scene beside the open ones, lets subclasses find and set up their objects, and
// unloads the scene again when the next playground is up.
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Node.h"
#include "engine/core/Scenes.h"
#include "engine/task/Cancellation.h"
#include "frame/playgrounds/PlaygroundsSettings.h"

namespace plenora {

class Playground : public std::enable_shared_from_this<Playground> {
 public:
  using Callback = std::function<void(bool)>;

  virtual ~Playground() = default;

  virtual const std::optional<PlaygroundSettings>& Settings() const { return settings_; }
  virtual void Settings(std::optional<PlaygroundSettings> settings) { settings_ = std::move(settings); }
  // Subclasses find their scene's objects here; the base reports success at once.
  virtual void LoadAdditionalObjects(Callback onLoaded) { onLoaded(true); }
  virtual void UnloadAdditionalObjects(Callback onUnloaded) { onUnloaded(true); }

  // What ends with this place (the gameplay playground's); null for the others.
  virtual engine::CancellationTokenSource* CancellationSource() const { return nullptr; }

  bool IsLoaded() const { return isLoaded_; }
  const engine::Scene& LoadedScene() const { return scene_; }

  // The playground must be owned by a shared_ptr: it keeps itself alive until these report.
  void LoadAsync(Callback onLoaded);
  void UnloadAsync(Callback onUnloaded);

  // The first T of the scene, root objects in order, each depth first.
  template <class T>
  T* GetObject(bool includeInactive) const {
    auto* root = scene_.Root();
    if (!root) return nullptr;
    for (const auto& child : root->Children())
      if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  bool TryGetObject(T*& requestedObject) const {
    requestedObject = GetObject<T>(false);
    return requestedObject != nullptr;
  }

 private:
  static engine::Task<void> Load(std::shared_ptr<Playground> self, Callback onLoaded);
  static engine::Task<void> Unload(engine::Scene scene, Callback onUnloaded);

  std::optional<PlaygroundSettings> settings_;
  bool isLoaded_ = false;
  engine::Scene scene_;
};

// A playground for any scene, with the base behaviour.
class SimplePlayground : public Playground {
 public:
  explicit SimplePlayground(std::optional<PlaygroundSettings> settings) { Settings(std::move(settings)); }
};

}  // namespace plenora

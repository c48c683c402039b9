#pragma once
// Scenes: a scene is a root node built by the builder registered under its address.
//   Scenes::Register("Gameplay", [](Node& root) { ... });
//   Scene scene = co_await Scenes::LoadSceneAsync("Gameplay", /*additive=*/true);
//   co_await Scenes::UnloadSceneAsync(scene);
// Loads and unloads complete in a later frame. A load that is not additive unloads every other
// scene first (nodes kept with KeepAcrossLoads survive). Failures are logged and answer an invalid
// Scene or false. Scene operations run to the end even when the task that asked is cancelled.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/NodeBuilder.h"
#include "engine/task/Task.h"

namespace plenora::engine {

// A loaded scene, by value. It turns invalid once the scene is unloaded.
class Scene {
 public:
  Scene() = default;
  Scene(std::string address, Node* root) : address_(std::move(address)), root_(root) {}
  bool IsValid() const { return root_.IsAlive(); }
  explicit operator bool() const { return IsValid(); }
  // Loaded and not being unloaded.
  bool IsLoaded() const;
  const std::string& Address() const { return address_; }
  Node* Root() const { return root_.Get(); }
  bool operator==(const Scene& o) const { return root_ == o.root_; }

 private:
  std::string address_;
  Handle<Node> root_;
};

class SceneRegistry {
 public:
  static NodeBuilderRegistry& Builders();
};

class Scenes {
 public:
  static void Register(std::string address, NodeBuilder builder) {
    SceneRegistry::Builders().Register(std::move(address), std::move(builder));
  }
  static bool IsRegistered(std::string_view address) { return SceneRegistry::Builders().Contains(address); }

  static Task<Scene> LoadSceneAsync(std::string address, bool additive = false);
  static Task<bool> UnloadSceneAsync(Scene scene);
  // An empty scene, at once (tools and tests build into its root).
  static Scene CreateScene(std::string address);
  static std::vector<Scene> LoadedScenes();
  // The first loaded scene of that address, or an invalid one.
  static Scene Find(std::string_view address);
  // Moves `node` under the engine's kept root, which no scene change destroys.
  static bool KeepAcrossLoads(Node* node);
};

}  // namespace plenora::engine

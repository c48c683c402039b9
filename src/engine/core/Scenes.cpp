/*
 * Loads, unloads and lists scenes held by the current engine. The public calls are plain functions
 * that check the request at once, then hand it to a coroutine that waits a frame and does the
 * work. Because the world can change during that wait, the coroutines look up the engine, builder
 * or scene again.
 */
#include "engine/core/Scenes.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/task/Awaitables.h"

namespace plenora::engine {
namespace {

// Waits a frame so that a refused load completes in a later frame, just like a real one.
Task<Scene> Fail() {
  co_await NextFrame();
  co_return Scene{};
}

Task<bool> FailUnload() {
  co_await NextFrame();
  co_return false;
}

Task<Scene> Load(std::string address, bool additive) {
  co_await NextFrame();
  Engine* engine = Engine::Current();
  // Looked up after the wait, since the builder may have been removed or the engine stopped in the
  // meantime.
  const NodeBuilder* found = SceneRegistry::Builders().Find(address);
  if (!engine || !found) {
    Log::Error("Scenes: \"" + address + "\" went away before it loaded");
    co_return Scene{};
  }
  const NodeBuilder builder = *found;  // a builder may register scenes itself
  if (!additive) {
    // Others go first, the way a single-scene load replaces them.
    std::vector<Node*> others;
    // The roots are collected first so that the loop below does not walk the engine's entries
    // while destroying them.
    for (const auto& entry : engine->SceneEntries()) others.push_back(entry.root.get());
    for (Node* root : others) engine->DestroyImmediate(root);
  }
  auto root = std::make_unique<Node>(address);
  try {
    // The root is still detached, so a throwing builder only costs this unfinished tree. A load
    // that is not additive has already destroyed the other scenes by then.
    builder(*root);
  } catch (const std::exception& e) {
    Log::Error("Scenes: building \"" + address + "\" failed: " + e.what());
    co_return Scene{};
  }
  Node* raw = engine->AddSceneRoot(address, std::move(root));
  co_return Scene(address, raw);
}

Task<bool> Unload(Scene scene) {
  co_await NextFrame();
  Engine* engine = Engine::Current();
  // The scene may have been destroyed during the wait, for example by a load that replaces all
  // scenes; that answers false.
  if (!engine || !scene.IsValid()) co_return false;
  engine->DestroyImmediate(scene.Root());
  co_return true;
}

}  // namespace

bool Scene::IsLoaded() const {
  Engine* engine = Engine::Current();
  if (!engine || !IsValid()) return false;
  const auto* entry = engine->FindSceneEntry(Root());
  return entry && !entry->unloading;
}

NodeBuilderRegistry& SceneRegistry::Builders() {
  // Created on first use, so registering works even during static initialization.
  static NodeBuilderRegistry registry;
  return registry;
}

Task<Scene> Scenes::LoadSceneAsync(std::string address, bool additive) {
  // Scene changes are the engine's business: they do not take the caller's owner guard.
  CancellationToken none;
  // Stays in force until this function returns, and so covers the creation of the task in each
  // branch below.
  detail::GuardScope unguarded(none);
  if (!Engine::Current()) {
    Log::Error("Scenes: cannot load \"" + address + "\" without a running engine");
    return Fail();
  }
  if (!IsRegistered(address)) {
    Log::Error("Scenes: no scene is registered at \"" + address + "\"");
    return Fail();
  }
  return Load(std::move(address), additive);
}

Task<bool> Scenes::UnloadSceneAsync(Scene scene) {
  CancellationToken none;
  detail::GuardScope unguarded(none);
  Engine* engine = Engine::Current();
  auto* entry = engine && scene.IsValid() ? engine->FindSceneEntry(scene.Root()) : nullptr;
  if (!entry || entry->unloading) {
    Log::Error("Scenes: cannot unload \"" + scene.Address() + "\": it is not loaded");
    return FailUnload();
  }
  // Marked before the wait, so a second unload request in the same frame is refused and
  // LoadedScenes, Find and IsLoaded stop reporting the scene.
  entry->unloading = true;
  return Unload(std::move(scene));
}

Scene Scenes::CreateScene(std::string address) {
  Engine* engine = Engine::Current();
  if (!engine) {
    Log::Error("Scenes: cannot create \"" + address + "\" without a running engine");
    return {};
  }
  Node* root = engine->AddSceneRoot(address, std::make_unique<Node>(address));
  return Scene(std::move(address), root);
}

std::vector<Scene> Scenes::LoadedScenes() {
  std::vector<Scene> scenes;
  if (Engine* engine = Engine::Current()) {
    for (const auto& entry : engine->SceneEntries()) {
      if (!entry.unloading) scenes.emplace_back(entry.address, entry.root.get());
    }
  }
  return scenes;
}

Scene Scenes::Find(std::string_view address) {
  // Scenes being unloaded are not found, even though their nodes still exist.
  for (auto& scene : LoadedScenes()) {
    if (scene.Address() == address) return scene;
  }
  return {};
}

bool Scenes::KeepAcrossLoads(Node* node) {
  Engine* engine = Engine::Current();
  // A scene's root has no parent and is refused here; only nodes below it can move.
  if (!engine || !node || !node->Parent()) {
    Log::Error("Scenes: only a node inside a scene can be kept across loads");
    return false;
  }
  return node->SetParent(engine->KeptRoot());
}

}  // namespace plenora::engine

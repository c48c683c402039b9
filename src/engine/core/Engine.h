#pragma once
// The frame loop. One Engine lives at a time and is reachable as Engine::Current(). Each Step(dt):
//   1. poll input (the backend's hook)
//   2. resume tasks (main-thread posts, next-frame waits, delays, conditions)
//   3. Start for components that need it, then Update
//   4. tweens and animators
//   5. LateUpdate
//   6. deferred destruction
//   7. draw (the backend's or UI's hook)
// The backend calls Step with the measured frame time (targeting TargetFrameRate) or, headless,
// with a fixed one, so that a run with the same input is the same run.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameTime.h"

namespace plenora::engine {

class Node;
class Component;

class Engine {
 public:
  Engine();
  ~Engine();  // destroys every scene and kept node (with their hooks), then ends waiting tasks
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  void Step(float unscaledDeltaTime);
  void SetInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }
  void SetDrawHook(std::function<void()> hook) { drawHook_ = std::move(hook); }

  const FrameTime& Time() const { return time_; }
  float DeltaTime() const { return time_.deltaTime; }
  float UnscaledDeltaTime() const { return time_.unscaledDeltaTime; }
  double TimeSinceStart() const { return time_.time; }
  double UnscaledTimeSinceStart() const { return time_.unscaledTime; }
  std::int64_t FrameCount() const { return time_.frameCount; }
  float TimeScale() const { return time_.timeScale; }
  void SetTimeScale(float scale);  // negative or not finite counts as 0
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps);  // at least 1
  float TargetFrameTime() const { return 1.0f / static_cast<float>(targetFrameRate_); }
  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }
  // What the program answers when the loop ends: 0 unless something said the run failed.
  void SetExitCode(int code) { exitCode_ = code; }
  int ExitCode() const { return exitCode_; }

  // The live trees in update and drawing order: kept nodes first, then scenes in load order.
  std::vector<Node*> Roots() const;
  Node* KeptRoot() const { return keptRoot_.get(); }

  // Marks for destruction in the frame's destruction step (the current frame's, or the next one's
  // when called after it). Until then the object exists but gets no more updates.
  void Destroy(Node* node);
  void Destroy(Component* component);
  // Destroys now; inside the update steps it falls back to Destroy.
  void DestroyImmediate(Node* node);
  void DestroyImmediate(Component* component);
  // Runs the deferred destruction now (the frame does it in step 6).
  void FlushDestroyed();

  // Scene bookkeeping, used by Scenes.
  Node* AddSceneRoot(std::string address, std::unique_ptr<Node> root);
  struct SceneEntry {
    std::string address;
    std::unique_ptr<Node> root;
    bool unloading = false;
  };
  const std::vector<SceneEntry>& SceneEntries() const { return scenes_; }
  SceneEntry* FindSceneEntry(const Node* root);
  // Without a running engine: hooks, then removal from the parent (a root stays with its owner).
  static void DestroyDetached(Node* node);
  static void DestroyDetached(Component* component);

 private:
  void Snapshot();
  void CollectComponents(Node& node);
  bool ReleaseRoot(Node* root);
  static void MarkSubtreePending(Node& node, bool pending);
  static void RunHook(const std::function<void()>& hook, const char* name);

  FrameTime time_;
  int targetFrameRate_ = 60;
  bool quitRequested_ = false;
  int exitCode_ = 0;
  bool iterating_ = false;
  std::function<void()> inputHook_;
  std::function<void()> drawHook_;
  std::unique_ptr<Node> keptRoot_;
  std::vector<SceneEntry> scenes_;
  std::vector<Component*> snapshot_;
  std::uint64_t snapshotVersion_ = ~std::uint64_t{0};
  struct PendingDestroy;
  std::vector<std::unique_ptr<PendingDestroy>> pending_;
};

// Engine::Current()->Destroy(...); with no engine running they destroy at once.
void Destroy(Node* node);
void Destroy(Component* component);

}  // namespace plenora::engine

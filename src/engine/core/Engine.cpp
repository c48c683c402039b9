/*
 * Runs the frame and owns the live trees: the kept root and the scene roots. Step advances the
 * clocks, resumes tasks, then walks flat lists of components gathered from the active nodes.
 * Destroy only marks an object and queues it; FlushDestroyed later runs the hooks and frees it,
 * once no list is being walked. The raw pointers in those lists rely on that delay.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/task/MainThread.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/TweenManager.h"

namespace plenora::engine {
namespace {
Engine* current = nullptr;
// OnDestroy that destroys more is fine; one that does so forever must not hang the frame.
constexpr int kMaxDestroyRounds = 64;
}  // namespace

// Shares the object's life record, which outlasts the object, so the raw pointers are used only
// after checking that it is still alive.
struct Engine::PendingDestroy {
  std::shared_ptr<const ObjectLife> life;
  Node* node = nullptr;
  Component* component = nullptr;
};

Engine::Engine() {
  if (current) throw std::logic_error("Only one Engine can run at a time.");
  current = this;
  keptRoot_ = std::make_unique<Node>("Kept");
  keptRoot_->MarkWorldRoot(true);
  TaskScheduler::Main().SetClock(0, 0);
}

Engine::~Engine() {
  // Scenes go last-loaded first; their components' tasks unwind as the components go.
  while (!scenes_.empty()) {
    // Taken off the list before its hooks run, so Roots() no longer answers a scene that is going
    // away. The tree itself is freed at the end of each pass.
    std::unique_ptr<Node> root = std::move(scenes_.back().root);
    scenes_.pop_back();
    root->RunDestroyHooks();
  }
  keptRoot_->RunDestroyHooks();
  keptRoot_.reset();
  // Queued entries, tweens and posted work are dropped only after the trees are gone, since
  // destroy hooks may still add to them. Current() keeps answering this engine until the last
  // line.
  pending_.clear();
  TweenManager::Main().Clear();
  MainThread::Clear();
  TaskScheduler::Main().Shutdown();
  TaskScheduler::Main().SetClock(0, 0);
  current = nullptr;
}

Engine* Engine::Current() { return current; }

// NaN, infinity and negative scales all become 0, so scaled time can stop but not run backwards.
void Engine::SetTimeScale(float scale) { time_.timeScale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f; }

void Engine::SetTargetFrameRate(int fps) { targetFrameRate_ = std::max(1, fps); }

void Engine::Step(float unscaledDeltaTime) {
  if (!std::isfinite(unscaledDeltaTime) || unscaledDeltaTime < 0.0f) unscaledDeltaTime = 0.0f;
  time_.frameCount++;
  time_.unscaledDeltaTime = unscaledDeltaTime;
  // A frame of 0.02 s at scale 0.5 adds 0.01 to the scaled clock and 0.02 to the unscaled one.
  time_.deltaTime = unscaledDeltaTime * time_.timeScale;
  time_.unscaledTime += unscaledDeltaTime;
  time_.time += time_.deltaTime;
  // The scheduler needs the new times before ResumeDue, or delays that end in this frame would
  // wait for the next one.
  TaskScheduler::Main().SetClock(time_.time, time_.unscaledTime);

  RunHook(inputHook_, "input");
  TaskScheduler::Main().ResumeDue();

  // Each pass works on a snapshot: hooks may add, move or destroy nodes, and nothing is freed
  // before the destruction step.
  iterating_ = true;
  Snapshot();
  for (Component* c : snapshot_) c->RunStart();
  // Components that appeared during Start are in this list but not started: they wait a frame.
  Snapshot();
  for (Component* c : snapshot_) c->RunUpdate(time_.deltaTime);

  TweenManager::Main().Update(time_.deltaTime, time_.unscaledDeltaTime);

  Snapshot();
  for (Component* c : snapshot_) c->RunLateUpdate(time_.deltaTime);
  // Must be cleared before the flush: while it is set, DestroyImmediate only hands objects back to
  // Destroy.
  iterating_ = false;

  FlushDestroyed();
  RunHook(drawHook_, "draw");
}

void Engine::Snapshot() {
  // Every change to the trees (a node or component added, moved, switched or freed) moves the
  // structure version, so an unchanged version means the list is still exact and holds nothing
  // freed.
  if (snapshotVersion_ == Node::StructureVersion()) return;
  snapshot_.clear();
  CollectComponents(*keptRoot_);
  for (const auto& scene : scenes_) CollectComponents(*scene.root);
  snapshotVersion_ = Node::StructureVersion();
}

// An inactive node cuts off its whole subtree. Parents come before their children, but disabled
// components are listed as well; the Run methods skip those.
void Engine::CollectComponents(Node& node) {
  if (!node.ActiveInHierarchy()) return;
  for (const auto& c : node.Components()) snapshot_.push_back(c.get());
  for (const auto& child : node.Children()) CollectComponents(*child);
}

std::vector<Node*> Engine::Roots() const {
  std::vector<Node*> roots;
  roots.reserve(scenes_.size() + 1);
  if (keptRoot_) roots.push_back(keptRoot_.get());
  for (const auto& s : scenes_) roots.push_back(s.root.get());
  return roots;
}

void Engine::MarkSubtreePending(Node& node, bool pending) {
  node.destroyPending_ = pending;
  for (const auto& child : node.Children()) MarkSubtreePending(*child, pending);
}

void Engine::Destroy(Node* node) {
  if (!node || node->IsDestroyPending()) return;
  // Marking the descendants too stops their updates at once and makes a later Destroy on one of
  // them return early, so a single entry covers the subtree.
  MarkSubtreePending(*node, true);
  pending_.push_back(std::make_unique<PendingDestroy>(PendingDestroy{node->Life(), node, nullptr}));
}

void Engine::Destroy(Component* component) {
  if (!component || component->IsDestroyPending()) return;
  component->destroyPending_ = true;
  pending_.push_back(std::make_unique<PendingDestroy>(PendingDestroy{component->Life(), nullptr, component}));
}

void Engine::DestroyImmediate(Node* node) {
  if (!node) return;
  // The current snapshot may still hold pointers into this subtree, so freeing it here would leave
  // them dangling.
  if (iterating_) {
    Destroy(node);
    return;
  }
  if (node == keptRoot_.get()) {
    Log::Error("Engine: the kept root is not destroyed while the engine runs");
    return;
  }
  if (!node->Parent() && !FindSceneEntry(node)) {
    Log::Error("Engine: " + node->Path() + " belongs to whoever built it; destroy it by releasing it");
    // Takes back the marks that Destroy may have set. The node stays alive with its owner, and
    // left marked it would get no updates and ignore later Destroy calls.
    MarkSubtreePending(*node, false);
    return;
  }
  node->destroyPending_ = true;
  node->RunDestroyHooks();
  if (Node* parent = node->Parent()) {
    parent->Release(node);  // the answered owner goes out of scope here
  } else {
    ReleaseRoot(node);
  }
}

void Engine::DestroyImmediate(Component* component) {
  if (!component) return;
  if (iterating_) {
    Destroy(component);
    return;
  }
  component->destroyPending_ = true;
  // The hooks run while the component is still attached, so OnDestroy can reach its node; removal
  // follows.
  component->RunDestroy();
  if (Node* node = component->GetNode()) node->RemoveComponent(component);
}

void Engine::FlushDestroyed() {
  for (int round = 0; round < kMaxDestroyRounds && !pending_.empty(); ++round) {
    // Moving the queue out lets hooks queue more without disturbing this loop. If A's OnDestroy
    // destroys B, A goes in the first round and B in the second. Whatever is left after 64 rounds
    // waits for the next flush.
    auto batch = std::move(pending_);
    pending_.clear();
    for (auto& p : batch) {
      if (!p->life->alive) continue;  // went with an ancestor
      if (p->node) {
        DestroyImmediate(p->node);
      } else {
        DestroyImmediate(p->component);
      }
    }
  }
}

bool Engine::ReleaseRoot(Node* root) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.root.get() == root; });
  if (it == scenes_.end()) return false;
  // Held in a local so that the tree is freed on return, after its entry is gone and the structure
  // version has moved.
  std::unique_ptr<Node> owned = std::move(it->root);
  scenes_.erase(it);
  Node::StructureChanged();
  return true;
}

Node* Engine::AddSceneRoot(std::string address, std::unique_ptr<Node> root) {
  Node* raw = root.get();
  scenes_.push_back(SceneEntry{std::move(address), std::move(root), false});
  Node::StructureChanged();
  // Comes after the entry is stored, so hooks woken here can already find their scene. The raw
  // pointer stays good even if one of them adds a scene and the vector reallocates.
  raw->MarkWorldRoot(true);  // wakes the whole scene
  return raw;
}

Engine::SceneEntry* Engine::FindSceneEntry(const Node* root) {
  for (auto& s : scenes_) {
    if (s.root.get() == root) return &s;
  }
  return nullptr;
}

void Engine::DestroyDetached(Node* node) {
  if (!node) return;
  node->RunDestroyHooks();
  if (Node* parent = node->Parent()) parent->Release(node);
}

void Engine::DestroyDetached(Component* component) {
  if (!component) return;
  component->RunDestroy();
  if (Node* node = component->GetNode()) node->RemoveComponent(component);
}

void Engine::RunHook(const std::function<void()>& hook, const char* name) {
  if (!hook) return;
  try {
    hook();
  } catch (const std::exception& e) {
    Log::Error(std::string("Engine: the ") + name + " hook failed: " + e.what());
  }
}

void Destroy(Node* node) {
  if (Engine* engine = Engine::Current()) {
    engine->Destroy(node);
  } else {
    Engine::DestroyDetached(node);
  }
}

void Destroy(Component* component) {
  if (Engine* engine = Engine::Current()) {
    engine->Destroy(component);
  } else {
    Engine::DestroyDetached(component);
  }
}

}  // namespace plenora::engine

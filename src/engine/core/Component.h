#pragma once
// A behaviour attached to a node. Hooks, in the order the engine calls them:
//   Awake       once, when the node first becomes active in a live tree (scene or kept nodes);
//   OnEnable    each time the component becomes active and enabled;
//   Start       once, before its first Update, in the first update step that begins after it was
//               enabled (so one enabled during an update starts in the next frame);
//   Update(dt)  every frame while active and enabled (dt is scaled time);
//   LateUpdate(dt) every frame, after tweens and animators;
//   OnDisable   each time it stops being active and enabled (also before OnDestroy);
//   OnDestroy   once, when destroyed (only if it was awake).
// A component marked for destruction (or on a node marked for it) gets no further Start, Update or
// LateUpdate. A hook that throws is logged and the frame goes on.
// The constructor runs before the component is attached: do node-dependent set-up in Awake.
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/FireAndForget.h"
#include "engine/task/Task.h"

namespace plenora::engine {

class Node;
class RectTransform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  Node* GetNode() const { return node_; }
  RectTransform& Transform() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Has had OnEnable and no OnDisable since.
  bool IsActiveAndEnabled() const { return enableCalled_; }
  bool HasStarted() const { return started_; }

  template <class T>
  T* GetComponent() const;

  // Fires when this component is destroyed.
  CancellationToken LifetimeToken();

  // Runs `body` (a callable answering Task<void>) tied to this component's life: once the
  // component is destroyed, the task wakes from its wait with OperationCanceled and never resumes
  // into this object. Failures are logged with `name`.
  template <class F>
  void StartTask(F body, std::string name = "component task") {
    FireAndForget(StartGuarded(LifetimeToken(), std::move(body)), std::move(name));
  }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float /*deltaTime*/) {}
  virtual void LateUpdate(float /*deltaTime*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Engine;
  // Lifecycle steps; each checks its own state so that re-entrant calls stay paired.
  void Activate();
  void Deactivate();
  void RunStart();
  void RunUpdate(float dt);
  void RunLateUpdate(float dt);
  void RunDestroy();
  bool Updatable() const;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  std::unique_ptr<CancellationTokenSource> lifetime_;
};

}  // namespace plenora::engine

#include "engine/core/Node.h"

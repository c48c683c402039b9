#pragma once
// One vertex of the board: how many of its lines are still missing, its place, its touch circle
// and its visual state ("Selected", "Default", "Incorrect", "IncorrectConnection"). A resting
// marker has no node: the board's PuzzleMarkersBatch draws it. Only a marker that animates, or
// that something points at (Anchor), gets a node from the marker template, and an animated one
// gives it back once it rests again. The board scales markers by 1/zoom, so they keep their
// size on screen.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "frame/session/RunningGame.h"

namespace plenora {

class PuzzleVertex;
class PuzzleVertexMarker;
class PuzzleMarkersBatch;

class PuzzleVertexView : public engine::Object {
 public:
  static bool& isDebugDrawEnabled() { return RunningGame::Current().isDebugDrawEnabled; }  // state: frame/session/RunningGame.h

  float defaultRadius = 30.0f;
  float maxRadius = 70.0f;
  float triggerOffset = 0.0f;
  float offsetPerScore = 0.1f;

  // `layer` holds the nodes of live markers, made from `markerTemplate`.
  PuzzleVertexView(PuzzleMarkersBatch& batch, engine::Node& layer, std::string markerTemplate);
  ~PuzzleVertexView() override;

  void Initialize(PuzzleVertex& puzzleVertex);
  void UpdateState();
  void UpdateSize();
  // `touchPosition` in the board's local space. The touch circle is the marker grown by
  // `triggerOffset`, and never smaller than `minRadius` (in the marker's own units, which the board
  // keeps at canvas units on screen): a finger must not have to hit the drawn dot.
  bool IsTouched(engine::Vec2 touchPosition, float& distance, float minRadius = 0.0f) const;
  void TrySelect();
  void TryDeselect();
  void HighlightSelected() { Trigger("Selected"); }
  void HighlightDefault() { Trigger("Default"); }
  void HighlightIncorrect() { Trigger("Incorrect"); }
  void HighlightIncorrectConnection() { Trigger("IncorrectConnection"); }
  void HighlightCorrectConnection() {}

  float DefaultRadius() const { return defaultRadius; }
  bool IsSelected() const { return isSelected; }
  PuzzleVertex* Data() const { return data; }
  // Available and not finished: finished and locked vertices disappear.
  bool IsShown() const { return shown; }
  int ConnectionsLeft() const { return left; }
  float Radius() const { return radius; }
  const std::string& CurrentTrigger() const { return trigger; }

  // Place in the board's local space and the 1/zoom scale.
  engine::Vec2 LocalPosition() const { return position; }
  float Scale() const { return scale; }
  void Place(engine::Vec2 localPosition, float markerScale);

  // A node at the marker for whatever points at it (the tutorial hand); from then on the marker
  // draws through that node.
  engine::Node* Anchor();
  // The node of a live marker, or null while the batch draws it.
  engine::Node* Marker() const { return node.Get(); }
  bool IsLive() const { return node.IsAlive(); }
  // A live marker that rests again goes back to the batch (the batch calls this each frame).
  void Tick(float deltaTime);

 private:
  void Vertex_OnUpdated() { UpdateState(); }
  void Trigger(const char* name);
  bool GoLive();
  void Release();
  void Refresh();  // the live node follows the state
  void BatchChanged() const;
  PuzzleVertexMarker* LiveParts() const;

  // By handle: the board's layers may go before the views when a scene is torn down.
  engine::Handle<PuzzleMarkersBatch> batch;
  engine::Handle<engine::Node> layer;
  std::string markerTemplate;
  PuzzleVertex* data = nullptr;
  engine::Handle<engine::Node> node;
  engine::Vec2 position;
  float scale = 1.0f;
  float radius = 30.0f;
  float restingFor = 0.0f;
  int left = 0;
  bool shown = false;
  bool isSelected = false;
  bool pinned = false;
  std::string trigger;
};

}  // namespace plenora

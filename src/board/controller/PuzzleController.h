#pragma once
// Joins the puzzle model, its view and the finger input of the gameplay scene: loads the
// level's picture, builds the Puzzle, turns drags into line attempts with sound and haptic
// feedback, and counts the statistics the level reports on completion.
#include <memory>
#include <string>
#include <vector>

#include "board/controller/PuzzleAutoPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"
#include "engine/task/Task.h"
#include "puzzle/content/LevelPreset.h"
#include "puzzle/content/PuzzleResourcesManager.h"

namespace plenora {

class Puzzle;
class PuzzleVertex;
class PuzzleConnection;
class PuzzleView;
class PuzzleVertexView;
class GameplayPuzzleServices;
struct PuzzleInputStateChangedEvent;
struct PuzzleConnectionAddedEvent;
struct PuzzleConnectionRemovedEvent;
struct PuzzleSegmentOpenedEvent;

namespace engine {
class Canvas;
}

class PuzzleController : public engine::Component {
 public:
  PuzzleController();
  ~PuzzleController() override;

  PuzzleResourcesManager& Resources() { return *resources; }
  Puzzle* Data() const { return data.get(); }
  const PuzzlePreset* Preset() const { return resources->Puzzle(); }
  PuzzleView* View();
  engine::Canvas* GetCanvas();
  int HintsUsed = 0;
  PuzzleAutoPlayer& AutoPlayer() { return autoPlayer; }
  int TrianglesLeft() const;
  const std::string& LevelID() const { return levelID; }

  engine::Task<LoadStatus> Initialize(LevelPreset levelPreset);

  // Drawing a line, with screen points in pixels.
  void StartConnection(PuzzleVertexView* startVertex, engine::Vec2 screenPoint);
  void UpdateConnection(PuzzleVertexView* startVertex, engine::Vec2 screenPoint);
  void EndConnection(PuzzleVertexView* startVertex, engine::Vec2 screenPoint);
  void EndConnection();

  // Camera.
  void MoveDelta(engine::Vec2 screenDelta);
  void ZoomDelta(float delta);
  void OffsetZoom(float offset);

  // Model access for buttons, tutorials and the auto player.
  bool TryUseHint();
  bool TryUndo();
  bool TryAddConnection(int vertexIndexA, int vertexIndexB);
  bool TryAddConnection(PuzzleVertex& a, PuzzleVertex& b);
  bool IsConnectionExists(const PuzzleVertex& a, const PuzzleVertex& b) const;
  bool IsConnectionRequiredAndAvailable(const PuzzleConnection& connection) const;
  bool IsConnectionInCompleteTriangle(int connectionID) const;
  bool ContainsIncorrectConnections() const;
  bool IsDeadLocked() const;
  void RemoveActiveConnections(PuzzleVertex& vertex);
  PuzzleVertexView* GetVertexWithMostIncorrectConnections();
  PuzzleVertexView* GetAvailableVertex();
  std::vector<PuzzleVertexView*> GetAvailableVertices();
  PuzzleVertexView* GetClosestOffscreenVertex();
  PuzzleVertexView* GetFarthestOffscreenVertex();
  bool TryGetLocalPoint(engine::Vec2 screenPoint, engine::Vec2& localPoint);
  bool TryGetVertex(engine::Vec2 screenPoint, PuzzleVertexView*& vertex);
  engine::Task<void> WaitAnimationCompletion();

 protected:
  void OnDestroy() override;
  void LateUpdate(float) override;

 private:
  void OnInputStateChanged(const PuzzleInputStateChangedEvent& e);
  void OnLinesChanged(const PuzzleConnectionAddedEvent&) { linesChanged = true; }
  void OnLinesRemoved(const PuzzleConnectionRemovedEvent&) { linesChanged = true; }
  void OnSegmentOpened(const PuzzleSegmentOpenedEvent&) { linesChanged = true; }
  // Keeps the open segment's lines in the save, at most once a frame (a hint draws several).
  void SaveOpenSegmentLines();

  std::unique_ptr<PuzzleResourcesManager> resources;
  std::unique_ptr<GameplayPuzzleServices> services;
  std::unique_ptr<Puzzle> data;
  PuzzleAutoPlayer autoPlayer;
  engine::Handle<PuzzleView> view;  // the view may go before the controller
  engine::Canvas* canvas = nullptr;
  std::string levelID;
  bool registered = false;
  bool subscribed = false;
  bool linesChanged = false;
};

}  // namespace plenora

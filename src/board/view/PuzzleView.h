#pragma once
// The rectangle the puzzle is drawn in. Builds a view per vertex, drawn line and filled triangle
// from the puzzle's events, places preset points at 0.5 x min(width, height) x position, and owns
// the board's camera: a uniform scale (the zoom, in [1, maxZoom]) and a pan offset. Frames each
// newly opened segment with an eased move during which the input is blocked.
// Lines, triangles and resting vertex markers are drawn in batches, not as a node each: a picture
// of thousands of triangles is a handful of meshes that only rebuild when something on the board
// changes. A marker gets a node only while it animates or something points at it.
#include <memory>
#include <string>
#include <vector>

#include "board/elements/PuzzleLineView.h"
#include "board/elements/PuzzleMarkersBatch.h"
#include "board/elements/PuzzlePiecesBatch.h"
#include "board/elements/PuzzleTriangleView.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/platform/assets/AssetHandle.h"

namespace plenora {

class PuzzleVertex;
class PuzzleVertexView;
class PuzzleTriangle;
class PuzzleController;
struct PuzzleSegmentBox;
struct PuzzleStartedEvent;
struct PuzzleVertexAddedEvent;
struct PuzzleConnectionAddedEvent;
struct PuzzleConnectionRemovedEvent;
struct PuzzleTriangleCompleteEvent;
struct PuzzleSegmentOpenedEvent;

namespace engine {
class Canvas;
class Texture;
}  // namespace engine

class PuzzleView : public engine::Component {
 public:
  PuzzleView();
  ~PuzzleView() override;

  // Settings the scene gives. The template is for markers that need a node of their own.
  std::string vertexViewTemplate = "gameplay/VertexView";
  PuzzleMarkerLook markerLook;
  float markerRadius = 30.0f;
  engine::Color lineColor = engine::Color::White();
  engine::Color incorrectLineColor = engine::Color::White();
  float lineWidth = 10.0f;
  float deltaZoomSpeed = 5.0f;
  engine::Ease cameraMovementCurve = engine::Ease::InOutQuad;
  float cameraMovementDuration = 0.5f;
  // Filled triangles grow in over this time; 0 shows them at once.
  float triangleAppearDuration = 0.25f;

  // Queries.
  bool TryGetLocalPoint(engine::Vec2 screenPoint, engine::Vec2& localPoint) const;
  bool TryGetVertex(engine::Vec2 localPoint, PuzzleVertexView*& vertex) const;
  // The smallest touch radius of a vertex, in canvas units: 7 mm where the screen's density is
  // known, and never under 44 pixels on a 540-pixel short side (more on bigger windows).
  float MinTouchRadius() const;
  PuzzleVertexView* FindView(const PuzzleVertex& vertex) const;
  PuzzleVertexView* GetAvailableVertex() const;
  std::vector<PuzzleVertexView*> GetAvailableVertices() const;
  PuzzleVertexView* GetClosestOffscreenVertex() const;
  PuzzleVertexView* GetFarthestOffscreenVertex() const;
  static int GetLineID(int indexA, int indexB);
  static int GetLineID(const PuzzleVertexView* a, const PuzzleVertexView* b);
  engine::Vec2 ScreenPosition() const;
  // Board point (preset space) to the view's local space.
  engine::Vec2 BoardPoint(float x, float y) const;

  float Zoom() const;
  void Zoom(float value);
  float MaxZoom() const { return maxZoom; }
  void MaxZoom(float value);
  bool IsAnimating() const { return isAnimating; }
  void IsAnimating(bool value);
  engine::Color LinesColor() const { return lineColor; }
  void LinesColor(engine::Color colour);
  // Recolours every marker (a style change).
  void MarkersLook(const PuzzleMarkerLook& look);
  PuzzleMarkersBatch* Markers() const { return markers.Get(); }
  // A vertex's place in world space, and whether it is outside the camera's view.
  engine::Vec2 WorldPosition(const PuzzleVertexView& vertex) const;
  bool IsOffscreen(const PuzzleVertexView& vertex) const;
  engine::Vec2 Offset() const { return offset; }
  float ZoomOffset() const { return zoomOffset; }
  float maxZoom = 1.0f;

  // Lines and triangles.
  PuzzleLineView* AddLine(int id, engine::Vec2 startPosition, engine::Vec2 endPosition);
  PuzzleLineView* AddLine(int indexA, int indexB);
  void UpdateLine(int id, engine::Vec2 startPosition, engine::Vec2 endPosition);
  void RemoveLine(int id);
  void SetLinesVisibility(bool isVisible);
  void AddTriangle(const PuzzleTriangle& triangle);
  void RemoveTriangle(int id);

  // Camera.
  void MoveDelta(engine::Vec2 delta);
  void ZoomDelta(float delta);
  void OffsetZoom(float offset);
  // A zoom step that keeps the board point under `screenPoint` where it is (the mouse wheel).
  void ZoomAt(float delta, engine::Vec2 screenPoint);
  void AdjustScale();
  void AdjustPosition();
  engine::Task<void> PlaySegmentCentringAnimation(const PuzzleSegmentBox& bounds);
  engine::Task<void> PlayCentringAnimation(const PuzzleSegmentBox& bounds);
  engine::Task<void> WaitAnimationCompletion();

  const std::vector<PuzzleVertexView*>& Vertices() const { return vertices; }
  const std::vector<PuzzleLineView*>& Lines() const { return lines; }
  const std::vector<PuzzleTriangleView*>& Triangles() const { return triangles; }
  engine::Node* VerticesRoot() const { return verticesRoot; }
  engine::Node* LinesRoot() const { return linesRoot; }
  engine::Node* TrianglesRoot() const { return trianglesRoot; }

 protected:
  void Awake() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  void OnPuzzleStarted(const PuzzleStartedEvent&);
  void OnVertexAdded(const PuzzleVertexAddedEvent& e);
  void OnConnectionAdded(const PuzzleConnectionAddedEvent& e);
  void OnConnectionRemoved(const PuzzleConnectionRemovedEvent& e);
  void OnTriangleComplete(const PuzzleTriangleCompleteEvent& e);
  void OnSegmentOpened(const PuzzleSegmentOpenedEvent& e);
  engine::Node* CreateLayer(const char* name);
  void ColourCrossingLines(PuzzleLineView& moved);
  void LoadPicture(const std::string& address);
  void ApplyPicture();
  PuzzleVertexView* OffscreenVertex(bool closest) const;
  PuzzleController* Controller() const;
  engine::Canvas* GetCanvas() const;

  void AdvanceAppearingTriangles(float deltaTime);
  void CullMarkers();
  float OffscreenMargin(const PuzzleVertexView& vertex) const;
  engine::Node* CreateBatchNode(engine::Node* layer, const char* name);

  using LinesBatch = PuzzlePiecesBatch<PuzzleLineView>;
  using TrianglesBatch = PuzzlePiecesBatch<PuzzleTriangleView>;
  struct AppearingTriangle {
    PuzzleTriangleView* view;
    float elapsed;
  };

  std::vector<PuzzleVertexView*> vertices;
  std::vector<std::unique_ptr<PuzzleVertexView>> vertexViews;
  engine::Handle<PuzzleMarkersBatch> markers;
  std::vector<PuzzleLineView*> lines;
  std::vector<PuzzleTriangleView*> triangles;
  // The views behind `lines` and `triangles`, in the same order.
  std::vector<std::unique_ptr<PuzzleLineView>> lineViews;
  std::vector<std::unique_ptr<PuzzleTriangleView>> triangleViews;
  // Held by handle: the batches live on child nodes and must not outlive the views they draw.
  engine::Handle<LinesBatch> drawnLines;
  engine::Handle<LinesBatch> draggedLines;  // the rubber band moves every frame; the rest stays put
  engine::Handle<TrianglesBatch> filledTriangles;
  engine::Handle<TrianglesBatch> appearingTriangles;
  std::vector<AppearingTriangle> appearing;
  engine::Node* verticesRoot = nullptr;
  engine::Node* linesRoot = nullptr;
  engine::Node* trianglesRoot = nullptr;
  mutable engine::Canvas* canvas = nullptr;
  engine::Vec2 initialPosition;
  engine::Vec2 offset;
  float zoomOffset = 0.0f;
  bool isAnimating = false;
  bool subscribed = false;
  bool isRealistic = false;
  std::shared_ptr<engine::Texture> picture;
  engine::AssetHandle<std::vector<std::uint8_t>> pictureLoad;
};

}  // namespace plenora

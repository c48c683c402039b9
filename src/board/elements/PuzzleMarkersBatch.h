#pragma once
// Every resting vertex marker of the board as one mesh over one texture (PuzzleMarkerAtlas):
// a ring, a fill and the count, mostly one quad per marker. Markers outside the visible area are
// left out. A marker that animates or that something points at has a node of its own
// (PuzzleVertexView::IsLive) and is skipped here. The colours are the batch's look, so a style
// can recolour every marker at once.
#include <memory>
#include <vector>

#include "board/elements/PuzzleMarkerLook.h"
#include "engine/core/Rect.h"
#include "engine/ui/MeshElement.h"

namespace plenora {

class PuzzleVertexView;
class PuzzleMarkerAtlas;

class PuzzleMarkersBatch : public engine::MeshElement {
 public:
  const PuzzleMarkerLook& Look() const { return look; }
  void SetLook(const PuzzleMarkerLook& value);
  void Add(PuzzleVertexView* marker);
  void Clear();
  // A marker's count, size, place or visibility changed.
  void MarkersChanged() { SetVerticesDirty(); }
  // A marker that took a node of its own; it is given time until it rests again.
  void WatchLive(PuzzleVertexView* marker);
  // The area of the layer on screen. Rebuilds only when it leaves the margin kept around the
  // last one, so a pan costs nothing most frames.
  void SetVisibleArea(engine::Rect area);
  int DrawnCount() const { return drawn; }

 protected:
  void Awake() override;
  void LateUpdate(float deltaTime) override;
  void PopulateMesh(engine::UiMesh& mesh) override;

 private:
  void AddMarker(engine::UiMesh& mesh, const PuzzleVertexView& marker);
  PuzzleMarkerLook look;
  std::shared_ptr<const PuzzleMarkerAtlas> atlas;
  std::vector<PuzzleVertexView*> markers;
  std::vector<PuzzleVertexView*> living;
  engine::Rect visible;
  engine::Rect covered;  // what the mesh holds: the visible area and a margin
  bool culling = false;
  int drawn = 0;
};

}  // namespace plenora

#pragma once
// A drawn line: a flat quad between two board points, rebuilt when an end, the width or the
// zoom multiplier changes. The mesh is built around the line's midpoint (Centre); the board
// draws its lines through a batch rather than a node each.
#include "engine/ui/MeshElement.h"

namespace plenora {

class PuzzleLineView : public engine::MeshElement {
 public:
  engine::Vec2 StartPosition() const { return startPosition; }
  void StartPosition(engine::Vec2 value);
  engine::Vec2 EndPosition() const { return endPosition; }
  void EndPosition(engine::Vec2 value);
  void SetEnds(engine::Vec2 start, engine::Vec2 end);
  float Width() const { return width; }
  void Width(float value);
  float ScaleMultiplier() const { return scaleMultiplier; }
  void ScaleMultiplier(float value);
  int ID = -1;

  engine::Vec2 Direction() const { return (endPosition - startPosition).Normalized(); }
  engine::Vec2 Normal() const {
    const engine::Vec2 d = Direction();
    return {-d.y, d.x};
  }
  engine::Vec2 Centre() const { return (startPosition + endPosition) * 0.5f; }
  bool ContainsVertex(engine::Vec2 vertexPosition) const;
  bool IsSharingVertex(const PuzzleLineView& other) const;

 protected:
  void Awake() override;
  void PopulateMesh(engine::UiMesh& mesh) override;

 private:
  void Recentre();
  engine::Vec2 startPosition;
  engine::Vec2 endPosition;
  float scaleMultiplier = 1.0f;
  float width = 1.0f;
};

}  // namespace plenora

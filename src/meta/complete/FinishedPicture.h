#pragma once
// A still copy of the board's filled triangles. The board goes with the gameplay scene while
// the level-complete screen still shows the picture; the copy lets the picture stay.
#include "engine/ui/MeshElement.h"

namespace plenora {

class FinishedPicture : public engine::MeshElement {
 public:
  FinishedPicture() { SetRaycastTarget(false); }

  // Copies what `source` draws now: its mesh and its texture.
  void CopyFrom(engine::MeshElement& source);
  int TriangleCount() const { return static_cast<int>(mesh_.indices.size() / 3); }

 protected:
  void PopulateMesh(engine::UiMesh& mesh) override { mesh = mesh_; }

 private:
  engine::UiMesh mesh_;
};

}  // namespace plenora

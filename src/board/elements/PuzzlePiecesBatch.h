#pragma once
// Many line or triangle views drawn as one mesh. Each view still builds its own mesh around its
// centre; the batch places those meshes side by side in the layer's space, each optionally
// scaled about its centre (the fill animation). The batch rebuilds only when one of its views
// rebuilt or the set changed, so a still board of thousands of pieces is one draw and no work.
#include <algorithm>
#include <vector>

#include "engine/ui/MeshElement.h"

namespace plenora {

template <class View>
class PuzzlePiecesBatch : public engine::MeshElement {
 public:
  void Add(View* view, float scale = 1.0f) {
    pieces.push_back(Piece{view, scale, -1});
    SetVerticesDirty();
  }
  // Answers whether the view was in this batch.
  bool Remove(const View* view) {
    const auto before = pieces.size();
    std::erase_if(pieces, [view](const Piece& p) { return p.view == view; });
    if (pieces.size() == before) return false;
    SetVerticesDirty();
    return true;
  }
  void Clear() {
    if (pieces.empty()) return;
    pieces.clear();
    SetVerticesDirty();
  }
  int Count() const { return static_cast<int>(pieces.size()); }
  bool IsEmpty() const { return pieces.empty(); }

  void Draw(engine::UiDrawContext& context) override {
    for (Piece& p : pieces) {
      p.view->Mesh();  // rebuilds a changed view
      if (p.view->MeshBuildCount() != p.builds) SetVerticesDirty();
    }
    MeshElement::Draw(context);
  }

 protected:
  void Awake() override { SetRaycastTarget(false); }

  void PopulateMesh(engine::UiMesh& mesh) override {
    std::size_t vertices = 0, indices = 0;
    for (Piece& p : pieces) {
      const engine::UiMesh& own = p.view->Mesh();
      vertices += own.vertices.size();
      indices += own.indices.size();
    }
    mesh.vertices.reserve(vertices);
    mesh.indices.reserve(indices);
    for (Piece& p : pieces) {
      const engine::UiMesh& own = p.view->Mesh();
      p.builds = p.view->MeshBuildCount();
      const int base = static_cast<int>(mesh.vertices.size());
      const engine::Vec2 centre = p.view->Centre();
      for (const engine::UiVertex& v : own.vertices)
        mesh.vertices.push_back(engine::UiVertex{centre + v.position * p.scale, v.color, v.uv});
      for (int i : own.indices) mesh.indices.push_back(base + i);
    }
  }

 private:
  struct Piece {
    View* view;
    float scale;
    int builds;  // the view's build count when it was copied in
  };
  std::vector<Piece> pieces;
};

}  // namespace plenora

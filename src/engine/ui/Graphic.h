#pragma once
// Base of everything the UI draws: a colour, a raycast-target flag and a triangle mesh in the
// element's local space. The mesh is rebuilt only when marked dirty (SetVerticesDirty, a colour
// change); subclasses fill it in PopulateMesh with final vertex colours.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/UiMesh.h"

namespace plenora::engine {

class Texture;
class UiDrawContext;

class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  // A multiplier applied at draw time on top of the colour (a button's pressed look uses it, so
  // that colour animations of the element and the button's look do not fight).
  Color GetTint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  void SetVerticesDirty() { dirty_ = true; }
  const UiMesh& Mesh();
  int MeshBuildCount() const { return builds_; }  // tests check that nothing rebuilds needlessly
  // The texture the mesh samples; null draws flat vertex colours.
  virtual const Texture* MainTexture() const { return nullptr; }
  // Whether a point of the element's local space hits it (for raycasts).
  virtual bool HitTest(Vec2 localPoint) const;

  virtual void Draw(UiDrawContext& context);

 protected:
  virtual void PopulateMesh(UiMesh& mesh) = 0;
  bool IsDirty() const { return dirty_; }

 private:
  Color color_;
  Color tint_;
  bool raycastTarget_ = true;
  bool dirty_ = true;
  int builds_ = 0;
  UiMesh mesh_;
};

}  // namespace plenora::engine

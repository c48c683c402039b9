#pragma once
// The moving highlight over a level's picture. It draws a white band, shaped by the picture's own
// opaque pixels, across the picture's rectangle: the band runs through a point (texture
// coordinates, y up) and across the given direction, whose length is the band's half-width.
// "_GlarePointAndDirection" is that (point.x, point.y, direction.x, direction.y).
#include <memory>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/ui/MeshElement.h"

namespace plenora::engine {
class Texture;
}

namespace plenora {

struct GlareVector {
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
  bool operator==(const GlareVector&) const = default;
};

class LevelIconGlare : public engine::MeshElement {
 public:
  static constexpr const char* kGlarePointAndDirection = "_GlarePointAndDirection";
  // Strength of the highlight at the band's middle.
  float intensity = 0.55f;

  LevelIconGlare() { SetRaycastTarget(false); }

  // The picture the glare lies on; a null or empty picture draws nothing.
  void SetPicture(const engine::Texture* picture);
  void SetGlarePointAndDirection(GlareVector value);
  const GlareVector& GlarePointAndDirection() const { return glare_; }
  // How bright the glare is at a point of the picture (texture coordinates), before the
  // picture's own opacity: 1 on the band's middle line, 0 from its half-width on.
  float GlareAt(engine::Vec2 uv) const;

  void Draw(engine::UiDrawContext& context) override;

 protected:
  void PopulateMesh(engine::UiMesh& mesh) override;

 private:
  GlareVector glare_{-0.2f, -0.2f, 0.2f, 0.2f};
  engine::Rect builtFor_;
};

}  // namespace plenora

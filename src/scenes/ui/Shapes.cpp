/*
 * Builds rounded-rectangle images: one overload adds the image to a node already being built, the
 * other creates a centred child node first and then calls it. Both turn raycasts off, so touches
 * reach what lies below.
 */
#include "scenes/ui/Shapes.h"

#include "engine/ui/Image.h"

namespace plenora::shapes {

engine::Image* Rounded(engine::Build& b, engine::Color color, float radius) {
  engine::Image* image = nullptr;
  b.With<engine::Image>([&](engine::Image& i) {
     i.SetColor(color);
     i.SetLook(engine::Image::Look::Rounded);
     i.SetCornerRadius(radius);
     i.SetRaycastTarget(false);
   }).Ref(image);
  return image;
}

engine::Node& Rounded(engine::Node& parent, const char* name, engine::Vec2 size, engine::Vec2 at, engine::Color color,
                      float radius) {
  engine::Build b(parent, name);
  b.Anchor(engine::Vec2::Half()).Size(size).Position(at);
  Rounded(b, color, radius);
  return b.GetNode();
}

}  // namespace plenora::shapes

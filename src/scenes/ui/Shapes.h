#pragma once
// Rounded rectangles every template draws with: plates, badges, tiles and pills. They let
// touches through; a template that wants one to catch them turns that back on.
#include "engine/core/Build.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace plenora {

namespace engine {
class Image;
}  // namespace engine

namespace shapes {

// Gives `b` a rounded rectangle of `color` filling its rectangle.
engine::Image* Rounded(engine::Build& b, engine::Color color, float radius);
// A new child `name` of `size`, centred on `at` in `parent`, drawn as a rounded rectangle.
engine::Node& Rounded(engine::Node& parent, const char* name, engine::Vec2 size, engine::Vec2 at, engine::Color color,
                      float radius);

}  // namespace shapes
}  // namespace plenora

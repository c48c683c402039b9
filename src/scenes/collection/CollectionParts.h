#pragma once
// Small drawn pieces the map's templates share: rounded shapes, labels and the lock.
#include <string>

#include "engine/core/Build.h"
#include "engine/core/Color.h"

namespace plenora {

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace collection_parts {

// A rounded rectangle that lets touches through.
engine::Image* Rounded(engine::Build& b, engine::Color color, float radius);
// A text label filling `b`'s rectangle.
engine::Text* Label(engine::Build& b, const std::string& text, float fontSize, engine::Color color,
                    bool centred = true);
// A padlock of `size` (its body's width) centred in `parent`, at `position`.
void Lock(engine::Node& parent, float size, engine::Color color, engine::Color hole, engine::Vec2 position = {});

}  // namespace collection_parts
}  // namespace plenora

#pragma once
// Small drawn pieces the map's templates share: labels and the lock (and the rounded shapes).
#include <string>

#include "engine/core/Build.h"
#include "engine/core/Color.h"
#include "scenes/ui/Shapes.h"

namespace plenora {

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace collection_parts {

using shapes::Rounded;
// A text label filling `b`'s rectangle.
engine::Text* Label(engine::Build& b, const std::string& text, float fontSize, engine::Color color,
                    bool centred = true);
// A card on a soft shadow filling `b`, tappable on its face; the button gives the menu click and
// a light haptic.
engine::Button* CardButton(engine::Build& b);
// A padlock of `size` (its body's width) centred in `parent`, at `position`.
void Lock(engine::Node& parent, float size, engine::Color color, engine::Color hole, engine::Vec2 position = {});

// A white pointing hand whose fingertip is at the node's centre, with its "Show" (ending in
// "Animator_OnShown") and looping "Tap" clips; it starts hidden at scale 0.
engine::Animator* Hand(engine::Build& hand);

}  // namespace collection_parts
}  // namespace plenora

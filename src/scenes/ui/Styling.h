#pragma once
// Gives the elements of a built screen or scene their style rows: every shape and label drawn in
// a palette colour gets a selector with a "default" row (the colour it was built with) and a
// "dark" row (the palette's counterpart). Pictures (textured images, meshes), accents and
// whatever sits on an accent keep their colours, and so does a subtree marked with KeepLook.
#include "engine/core/Component.h"
#include "engine/core/NodeBuilder.h"

namespace plenora {

namespace engine {
class Node;
}  // namespace engine

// Marks a subtree that keeps its look in every style (the board's markers: white with dark
// numbers reads on every ground).
class KeepLook : public engine::Component {};

namespace styling {

// Call once the subtree is built; selectors already there are left alone.
void Attach(engine::Node& root);
// `build`, then Attach: what the scenes register for every screen, scene and template.
engine::NodeBuilder Styled(engine::NodeBuilder build);

}  // namespace styling
}  // namespace plenora

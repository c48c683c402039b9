#pragma once
// The flat little pictures of the rewards: a gem, a key, a gift box, a hint bulb, a chest.
#include "engine/core/Vec2.h"

namespace plenora {

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace reward_icons {

void Gem(engine::Node& parent, engine::Vec2 position, float size);
// A key drawn from a few pieces; its (transparent) root image is answered so that the strip
// can light and dim it.
engine::Image* Key(engine::Node& parent, const char* name, engine::Vec2 position, float size, bool lit);
void Gift(engine::Node& parent, float size);
// A light bulb, the hints' picture.
void Hint(engine::Node& parent, engine::Vec2 position, float size);
// A treasure chest: "Body", "Lid" and "Lock" pieces in a "Box" node that fills `parent`.
void Chest(engine::Node& parent, engine::Vec2 size);

}  // namespace reward_icons
}  // namespace plenora

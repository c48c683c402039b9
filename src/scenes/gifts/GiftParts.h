#pragma once
// Pieces both gift screens use: the screen's paper, a video button, a no-thanks button, a reward
// badge (gems or hints with their amount) and a burst of sparks.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "scenes/ui/Palette.h"

namespace plenora {

namespace engine {
class Node;
class Particles;
class Text;
}  // namespace engine

class NoThanksButton;
class RewardedButton;

namespace gift_parts {

inline constexpr engine::Color kGold = palette::kWarmGold;

// The full-screen paper that also keeps touches from what lies below.
void Paper(engine::Node& root);
// An empty subtitle leaves it out.
void Title(engine::Node& root, const std::string& title, const std::string& subtitle);
// A green button with a play mark that plays a video; hidden until offered.
RewardedButton* VideoButton(engine::Node& parent, const std::string& name, const std::string& caption, engine::Vec2 at);
// A quiet text button that fades in when shown.
NoThanksButton* NoThanks(engine::Node& parent, engine::Vec2 at);
// Gems or hints: the picture and "+amount" beside it, built inactive. Answers the amount's label.
engine::Text* RewardBadge(engine::Node& parent, const std::string& name, bool gems, float size, engine::Vec2 at,
                          engine::Node** root);
engine::Particles* Sparks(engine::Node& parent, const std::string& name, engine::Vec2 at, float speed);

}  // namespace gift_parts
}  // namespace plenora

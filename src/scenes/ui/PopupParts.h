#pragma once
// Pieces the pop-up templates share: a dimmed backdrop, a rounded card, labels and big buttons.
#include <string>

#include "engine/core/Build.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace plenora {

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace popup_parts {

// A root canvas over the whole screen at `depth`.
void Canvas(engine::Node& root, float depth);
// A full-screen dim that also catches every touch meant for what is below.
engine::Button* Backdrop(engine::Node& parent);
engine::Node& Card(engine::Node& parent, engine::Vec2 size);
engine::Text* Label(engine::Node& parent, const std::string& name, const std::string& text, float fontSize,
                    engine::Color color, engine::Vec2 size, engine::Vec2 position);
engine::Button* BigButton(engine::Node& parent, const std::string& name, const std::string& caption, engine::Color fill,
                          engine::Color ink, engine::Vec2 size, engine::Vec2 position);

// The pop-up's "Show" (fade in, the "Panel" pops) and "Hide" (fade out, the panel shrinks)
// clips on unscaled time, so they also play over a paused game; their ends raise
// "Animator_OnShown" and `hiddenEvent`.
engine::Animator* ShowHideAnimator(engine::Node& root, const char* hiddenEvent = "Animator_OnHidden");

}  // namespace popup_parts
}  // namespace plenora

#pragma once
// The level-complete screen's template, registered as a screen at kLevelCompleteScreen.
#include <string_view>

namespace plenora {

namespace engine {
class Node;
}

namespace complete_templates {

inline constexpr std::string_view kLevelCompleteScreen = "ui/screens/UILevelCompleteScreen";

void BuildLevelCompleteScreen(engine::Node& root);
// Registers the template above with the screen templates.
void Register();

}  // namespace complete_templates
}  // namespace plenora

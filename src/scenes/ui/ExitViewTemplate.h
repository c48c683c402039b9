#pragma once
namespace plenora::engine {
class Node;
}

namespace plenora::ui_templates {

// "Leave the game?" with a big "Stay" and a quieter "Exit", and a close cross on the card.
void BuildExitView(engine::Node& root);

}  // namespace plenora::ui_templates

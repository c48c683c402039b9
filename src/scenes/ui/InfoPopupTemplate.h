#pragma once
namespace plenora::engine {
class Node;
}

namespace plenora::ui_templates {

// A card with the message and an "OK" button; a tap on the dim around it closes it too.
void BuildInfoPopup(engine::Node& root);

}  // namespace plenora::ui_templates

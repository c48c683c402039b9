#pragma once
namespace plenora::engine {
class Node;
}

namespace plenora::ui_templates {

// A soft full-screen curtain with three coloured tiles in the middle.
void BuildBackgroundLoader(engine::Node& root);
// A light dim with a small card whose dots pulse while the game waits.
void BuildSpinner(engine::Node& root);

}  // namespace plenora::ui_templates

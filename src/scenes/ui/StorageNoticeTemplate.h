#pragma once
namespace plenora::engine {
class Node;
}

namespace plenora::ui_templates {

// A dark pill near the top of the screen saying progress cannot be saved; hidden until needed
// and never in the way of a touch.
void BuildStorageNotice(engine::Node& root);

}  // namespace plenora::ui_templates

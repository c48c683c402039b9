#pragma once
namespace plenora::engine {
class Node;
}

namespace plenora::ui_templates {

// The channel's settings panel: sound and vibration buttons struck through while off, the
// policy pages and a close cross.
void BuildSettingView(engine::Node& root);

}  // namespace plenora::ui_templates

#pragma once
namespace plenora::engine {
class Node;
}

namespace plenora::screens_templates {

// A card with a badge, a header and a line explaining the case, and one "got it" button.
void BuildAdvertisingInfoScreen(engine::Node& root);

}  // namespace plenora::screens_templates

#pragma once
namespace plenora::engine {
class Node;
}

namespace plenora::screens_templates {

// The rewarded-level offer: the picture on a tile with sparkles, the gem reward in a pill, a
// green "watch" button and a close cross.
void BuildRewardedLevelScreen(engine::Node& root);

}  // namespace plenora::screens_templates

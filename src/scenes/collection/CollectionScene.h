#pragma once
// The "Collection" scene: the level map under a header with the player's rank and gems, the
// daily challenge's panel, and the tab bar between them.
#include <string_view>

namespace plenora::engine {
class Node;
}

namespace plenora {

struct CollectionScene {
  static constexpr std::string_view kAddress = "Collection";
  // Registers the scene and the templates it uses.
  static void Register();
  static void Build(engine::Node& root);
};

}  // namespace plenora

#pragma once
// The "Gameplay" scene: the board with its input, and the overlay of gameplay buttons, laid out
// on the portrait reference canvas and scaled to any window.
#include <string_view>

namespace plenora::engine {
class Node;
}

namespace plenora {

struct GameplayScene {
  static constexpr std::string_view kAddress = "Gameplay";
  // Registers the scene and the templates it uses.
  static void Register();
  static void Build(engine::Node& root);
};

}  // namespace plenora

#pragma once
// Templates of the gameplay scene: the vertex marker and the gameplay buttons.
#include <string_view>

namespace plenora::engine {
class Node;
}

namespace plenora {

struct GameplayTemplates {
  static constexpr std::string_view kVertexView = "gameplay/VertexView";
  static void Register();
  static void BuildVertexView(engine::Node& root);
  // A round button with a label, used by every gameplay button.
  static void BuildRoundButton(engine::Node& node, std::string_view label, float fontSize);
};

}  // namespace plenora

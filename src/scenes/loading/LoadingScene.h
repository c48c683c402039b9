#pragma once
// The first scene the game opens: the game's name, the filling emblem and a status line.
#include <string_view>

namespace plenora::engine {
class Node;
}

namespace plenora {

struct LoadingScene {
  static constexpr std::string_view kAddress = "Loading";
  static void Register();
  static void Build(engine::Node& root);
};

}  // namespace plenora

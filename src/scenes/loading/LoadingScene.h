#pragma once
// The first scene the game opens: the game's name, the filling emblem and a status line.
#include <functional>
#include <string_view>

namespace plenora::engine {
class Node;
}

namespace plenora {

class AppLoader;

struct LoadingScene {
  static constexpr std::string_view kAddress = "Loading";
  // `configure` sees the scene's AppLoader before it wakes (the app sets its first playground).
  static void Register(std::function<void(AppLoader&)> configure = {});
  static void Build(engine::Node& root, const std::function<void(AppLoader&)>& configure = {});
};

}  // namespace plenora

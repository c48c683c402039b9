#pragma once
// The UI settings asset (assets/settings/UISettings.json): where each stack's cameras start, how
// far apart its screens sit, and the template addresses of the screens and loaders it can create.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace plenora {

namespace engine {
class AssetLoader;
}

struct UISettings {
  static constexpr std::string_view AssetName = "UISettings";

  float minUICameraDepth = 50.0f;
  float uiCameraDepthStep = 0.1f;
  std::vector<std::string> screens;
  float minLoaderCameraDepth = 75.0f;
  float loaderCameraDepthStep = 0.1f;
  std::vector<std::string> loaders;

  // A field that is malformed is logged by name and keeps its default.
  static UISettings FromJson(const nlohmann::json& record);
  // A missing or unreadable asset is logged and gives the defaults (no screens at all).
  static std::shared_ptr<UISettings> Load(const engine::AssetLoader& assets, std::string_view name = AssetName);
};

}  // namespace plenora

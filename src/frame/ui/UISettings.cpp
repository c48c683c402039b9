/*
 * Turns a JSON record into UI settings one field at a time, so that one bad entry costs only its
 * own default. Load fetches the record and hands it to FromJson, and both give usable settings on
 * failure.
 */
#include "frame/ui/UISettings.h"

#include <cmath>
#include <exception>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/assets/AssetLoader.h"
#include "frame/host/SettingsFields.h"

namespace plenora {
namespace {

template <class T>
void ReadField(const nlohmann::json& record, const char* name, T& field) {
  // Reads into a copy, so a read that throws partway cannot leave the field half changed.
  T value = field;
  try {
    settings_fields::Read(record, name, value);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[UISettings] ") + name + " is malformed, keeping its default: " + e.what());
    return;
  }
  // Decided at compile time, because isfinite does not accept the string lists. An infinite or NaN
  // depth would make the order of screens meaningless.
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) {
      engine::Log::Error(std::string("[UISettings] ") + name + " is not a finite number, keeping its default");
      return;
    }
  }
  field = std::move(value);
}

}  // namespace

UISettings UISettings::FromJson(const nlohmann::json& record) {
  UISettings settings;
  // Checked once here, so a wrong top-level type gives one error instead of one for each field.
  if (!record.is_object()) {
    engine::Log::Error("[UISettings] settings must be a JSON object: using defaults, no screens");
    return settings;
  }
  ReadField(record, "minUICameraDepth", settings.minUICameraDepth);
  ReadField(record, "uiCameraDepthStep", settings.uiCameraDepthStep);
  ReadField(record, "screens", settings.screens);
  ReadField(record, "minLoaderCameraDepth", settings.minLoaderCameraDepth);
  ReadField(record, "loaderCameraDepthStep", settings.loaderCameraDepthStep);
  ReadField(record, "loaders", settings.loaders);
  return settings;
}

std::shared_ptr<UISettings> UISettings::Load(const engine::AssetLoader& assets, std::string_view name) {
  nlohmann::json record;
  if (!assets.TryLoadSettings(name, record)) {
    engine::Log::Error("[UISettings] settings asset '" + std::string(name) + "' missing or unreadable: no screens");
    return std::make_shared<UISettings>();
  }
  // A record that loads but is not an object still gets here; FromJson logs it and returns the
  // defaults.
  return std::make_shared<UISettings>(FromJson(record));
}

}  // namespace plenora

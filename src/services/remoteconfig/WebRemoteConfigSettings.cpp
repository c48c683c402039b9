/*
 * Fills a WebRemoteConfigSettings from JSON and looks up the default entry of a key. The settings
 * reader takes the fields first and checks name and ranges afterwards, while entries and both
 * enumerations have readers of their own. Bad input ends in std::invalid_argument, thrown when the
 * target may already be partly filled, so a caller that catches it should drop that object.
 */
#include "services/remoteconfig/WebRemoteConfigSettings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "frame/host/SettingsFields.h"

namespace plenora {
namespace {
// The index of a name in `names` is the enumerator's value: "Interval" sits at index 1 and reads
// as WebRemoteUpdateType::Interval, just as the number 1 does. Names must match exactly, so
// "interval" throws, and so do 2 and 1.0, the latter because it is not an integer in JSON.
template <class E>
E ReadEnum(const nlohmann::json& json, const char* (&names)[2], const char* what) {
  if (json.is_number_integer()) {
    const auto n = json.get<std::int64_t>();
    if (n == 0 || n == 1) return static_cast<E>(n);
  } else if (json.is_string()) {
    for (int i = 0; i < 2; ++i)
      if (json.get<std::string>() == names[i]) return static_cast<E>(i);
  }
  throw std::invalid_argument(std::string("unknown ") + what + " " + json.dump());
}

// The order must follow the enumerators' numbers, because ReadEnum casts the index.
const char* kUpdateTypes[2] = {"OnlyOnStart", "Interval"};
const char* kEntryUpdateTypes[2] = {"WhenAvailable", "LockOnFirstCall"};

void RequireObject(const nlohmann::json& json, const char* record) {
  if (!json.is_object()) throw std::invalid_argument(std::string(record) + " must be a JSON object");
}
}  // namespace

// The result points into defaultValues and is invalid once that vector is changed or destroyed.
const WebRemoteEntry* WebRemoteConfigSettings::FindDefault(const std::string& key) const {
  for (const auto& entry : defaultValues)
    if (entry.key == key) return &entry;
  return nullptr;
}

void from_json(const nlohmann::json& json, WebRemoteUpdateType& type) {
  type = ReadEnum<WebRemoteUpdateType>(json, kUpdateTypes, "update type");
}

void from_json(const nlohmann::json& json, WebRemoteEntryUpdateType& type) {
  type = ReadEnum<WebRemoteEntryUpdateType>(json, kEntryUpdateTypes, "entry update type");
}

void from_json(const nlohmann::json& json, WebRemoteEntry& entry) {
  RequireObject(json, "a default value entry");
  settings_fields::Read(json, "key", entry.key);
  // A structured default may be written as JSON itself instead of JSON text.
  if (auto it = json.find("value"); it != json.end() && it->is_structured()) {
    // The object {"a": 1} becomes the text {"a":1}, so `value` holds text however the default was
    // written.
    entry.value = it->dump();
  } else {
    settings_fields::Read(json, "value", entry.value);
  }
  settings_fields::Read(json, "updateType", entry.updateType);
}

void from_json(const nlohmann::json& json, WebRemoteConfigSettings& settings) {
  RequireObject(json, "web remote config settings");
  settings_fields::Read(json, "name", settings.name);
  settings_fields::Read(json, "updateType", settings.updateType);
  settings_fields::Read(json, "interval", settings.interval);
  settings_fields::Read(json, "timeout", settings.timeout);
  settings_fields::Read(json, "maxAnswerBytes", settings.maxAnswerBytes);
  settings_fields::Read(json, "defaultValues", settings.defaultValues);
  // The name becomes a file name in the data folder.
  if (settings.name.empty() || settings.name.find_first_of("/\\") != std::string::npos || settings.name == "." ||
      settings.name == "..")
    throw std::invalid_argument("web remote config name '" + settings.name + "' is not a plain file name");
  // The checks see the final values, so an omitted interval passes with its 300, and a 0 is
  // refused even in OnlyOnStart mode.
  if (settings.interval < 1) throw std::invalid_argument("web remote config interval must be at least 1 second");
  if (settings.timeout < 1) throw std::invalid_argument("web remote config timeout must be at least 1 second");
  if (settings.maxAnswerBytes < 1) throw std::invalid_argument("web remote config maxAnswerBytes must be at least 1");
}

}  // namespace plenora

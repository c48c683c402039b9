#pragma once
// Settings of one web configuration source, as listed in the web initializer's settings entry.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace plenora {

enum class WebRemoteUpdateType : std::int32_t { OnlyOnStart = 0, Interval = 1 };

enum class WebRemoteEntryUpdateType : std::int32_t {
  WhenAvailable = 0,
  LockOnFirstCall = 1,  // the first value the game reads stays for good
};

struct WebRemoteEntry {
  std::string key;
  std::string value;  // text that converts to the key's type; JSON text for structured values
  WebRemoteEntryUpdateType updateType = WebRemoteEntryUpdateType::WhenAvailable;
};

struct WebRemoteConfigSettings {
  std::string name = "remote";
  WebRemoteUpdateType updateType = WebRemoteUpdateType::OnlyOnStart;
  std::int32_t interval = 300;  // seconds between downloads in Interval mode
  std::int32_t timeout = 60;    // seconds for one download
  // The largest answer taken, in bytes after decompression; a longer one is refused whole.
  std::int32_t maxAnswerBytes = 1024 * 1024;
  std::vector<WebRemoteEntry> defaultValues;

  // The first default entry for `key`, or nothing.
  const WebRemoteEntry* FindDefault(const std::string& key) const;
};

// Enumerations by name ("Interval") or number; a missing member keeps its default, a member of
// the wrong type throws. A name that would leave the data folder, a time-out or interval below
// one second and an answer limit below one byte are refused.
void from_json(const nlohmann::json& json, WebRemoteUpdateType& type);
void from_json(const nlohmann::json& json, WebRemoteEntryUpdateType& type);
void from_json(const nlohmann::json& json, WebRemoteEntry& entry);
void from_json(const nlohmann::json& json, WebRemoteConfigSettings& settings);

}  // namespace plenora

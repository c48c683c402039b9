#pragma once
// The web configuration's data as text: downloads are one JSON object; the cache file holds the
// same object as compact JSON wrapped by ObfuscationUtils (Base64 of UTF-16LE).
#include <string>

#include <nlohmann/json.hpp>

namespace plenora {

struct WebRemoteConfigCache {
  // Outside data nests no deeper than this; deeper text is refused before it is parsed.
  static constexpr int MaxDepth = 64;
  static bool IsShallow(const std::string& text);

  // Answers false with the reason in `error` unless `text` is one JSON object.
  static bool TryParseObject(const std::string& text, nlohmann::ordered_json& data, std::string& error);
  // Reads a cache file's content; answers false with the reason in `error`.
  static bool TryRead(const std::string& content, nlohmann::ordered_json& data, std::string& error);
  static std::string Write(const nlohmann::ordered_json& data);
};

}  // namespace plenora

/*
 * Turns the web configuration's text into a JSON object and back. Downloaded text goes straight to
 * TryParseObject, while cache content is unwrapped by TryRead first and then takes the same path.
 * Failures come back as a reason in the error text, and the caller's data is assigned only on
 * success.
 */
#include "services/remoteconfig/WebRemoteConfigCache.h"

#include <algorithm>

#include "frame/host/ObfuscationUtils.h"

namespace plenora {
namespace {
// The deepest nesting of arrays and objects, outside strings. Deep nesting would make the
// recursive parts of the JSON library (dump, comparison) run out of stack.
int NestingDepth(const std::string& text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // An escaped character cannot close the string, so brackets after \" still count as text.
      // For example, {"a":[1,"]"]} has depth 2.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      // Unbalanced closers may take the depth below zero; the parser rejects such text later.
      --depth;
    }
  }
  return deepest;
}
}  // namespace

// Exactly MaxDepth levels are accepted, so 64 passes and 65 does not.
bool WebRemoteConfigCache::IsShallow(const std::string& text) { return NestingDepth(text) <= MaxDepth; }

bool WebRemoteConfigCache::TryParseObject(const std::string& text, nlohmann::ordered_json& data, std::string& error) {
  if (!IsShallow(text)) {
    error = "JSON nests deeper than " + std::to_string(MaxDepth) + " levels";
    return false;
  }
  auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    error = "not valid JSON";
    return false;
  }
  if (!parsed.is_object()) {
    error = "JSON is not an object";
    return false;
  }
  data = std::move(parsed);
  return true;
}

bool WebRemoteConfigCache::TryRead(const std::string& content, nlohmann::ordered_json& data, std::string& error) {
  std::string text;
  try {
    text = ObfuscationUtils::DeobfuscateBase64(content);
  } catch (const ObfuscationError& e) {
    error = e.what();
    return false;
  }
  return TryParseObject(text, data, error);
}

std::string WebRemoteConfigCache::Write(const nlohmann::ordered_json& data) {
  // Invalid UTF-8 inside a string is written as the replacement character; the default handler
  // would throw and the save would be lost.
  return ObfuscationUtils::ObfuscateBase64(data.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace plenora

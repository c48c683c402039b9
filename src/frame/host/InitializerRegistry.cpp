/*
 * Turns a JSON entry into an initializer by looking up its type name in a map of builder
 * functions. Failures come back as a null pointer and a text, so one bad entry cannot abort the
 * reading of the others.
 */
#include "frame/host/InitializerRegistry.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "frame/host/DelayInitializer.h"

namespace plenora {

// A function-local static is built on first use, so Register() also works from another file's
// static initialization.
std::map<std::string, InitializerRegistry::Builder>& InitializerRegistry::Builders() {
  static std::map<std::string, Builder> builders{{"DelayInitializer", &DelayInitializer::FromJson}};
  return builders;
}

void InitializerRegistry::Register(const std::string& type, Builder builder) { Builders()[type] = std::move(builder); }

std::shared_ptr<ScriptableInitializer> InitializerRegistry::TryBuild(const nlohmann::json& entry, std::string& error) {
  if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
    error = "an initializer entry must be an object with a \"type\" text";
    return nullptr;
  }
  const auto type = entry["type"].get<std::string>();
  auto it = Builders().find(type);
  if (it == Builders().end()) {
    error = "unknown initializer type '" + type + "'";
    return nullptr;
  }
  // Builders report bad fields by throwing, as DelayInitializer does for a delay of -1; the
  // exception's text becomes part of the error.
  try {
    return it->second(entry);
  } catch (const std::exception& e) {
    error = "initializer '" + type + "' has malformed settings: " + e.what();
    return nullptr;
  }
}

}  // namespace plenora

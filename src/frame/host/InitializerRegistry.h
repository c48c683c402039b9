#pragma once
// Maps the "type" of an AppHostSettings initializer entry to a builder that reads the entry's
// own fields, so that later code adds initializer kinds without touching the settings reader.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "frame/host/IInitializer.h"

namespace plenora {

class InitializerRegistry {
 public:
  // Throws (nlohmann::json::exception or std::invalid_argument) when a field is malformed. A
  // builder runs while the settings load, so it must not log through LoggingExtensions.
  using Builder = std::function<std::shared_ptr<ScriptableInitializer>(const nlohmann::json& entry)>;

  // Replaces any builder of the same type name. DelayInitializer is registered from the start.
  static void Register(const std::string& type, Builder builder);
  // Answers nothing, with the reason in `error`, for an entry without a known "type" or with
  // malformed fields.
  static std::shared_ptr<ScriptableInitializer> TryBuild(const nlohmann::json& entry, std::string& error);

 private:
  static std::map<std::string, Builder>& Builders();
};

}  // namespace plenora

#pragma once
// Which scene backs each playground ("Collection", "Gameplay"). Read from the settings asset
// "PlaygroundsSettings".
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace plenora {

struct PlaygroundSettings {
  std::string playgroundName;
  std::string sceneName;
  const std::string& Name() const { return playgroundName; }
  const std::string& SceneName() const { return sceneName; }
};

struct PlaygroundsSettings {
  std::vector<PlaygroundSettings> availablePlaygrounds;

  // The first entry of that name; nothing when none has it.
  const PlaygroundSettings* GetSettings(const std::string& name) const;

  // Entries without a text name and scene are skipped (logged).
  static PlaygroundsSettings FromJson(const nlohmann::json& json);
  static std::shared_ptr<PlaygroundsSettings> Load(const std::string& name = "PlaygroundsSettings");
};

}  // namespace plenora

/*
 * Turns one level entry of the progression to and from JSON, and resolves its id to a preset on
 * demand.
 */
#include "puzzle/content/LevelConfig.h"

#include "frame/director/Director.h"
#include "puzzle/content/ContentManager.h"
#include "puzzle/content/JsonFields.h"

namespace plenora {

const LevelPreset* LevelConfig::Preset() const {
  if (preset_ == nullptr) {
    // Only a hit is kept: while preset_ is null, each call asks again. After a hit, changing id no
    // longer changes the answer.
    if (ContentManager* content = Director::Content()) preset_ = content->GetLevelPreset(id);
  }
  return preset_;
}

void from_json(const nlohmann::json& json, LevelConfig& config) {
  content_json::RequireObject(json, "level entry");
  json.at("id").get_to(config.id);
  content_json::ReadOptional(json, "type", config.type);
  content_json::ReadOptional(json, "countKeys", config.countKeys);
  // Checked after id is read, so the message can name the level.
  if (config.countKeys < 0) {
    throw nlohmann::json::type_error::create(302, "level '" + config.id + "' awards a negative count of keys", &json);
  }
  content_json::ReadOptional(json, "isHaveGift", config.isHaveGift);
}

void to_json(nlohmann::json& json, const LevelConfig& config) {
  json = {{"id", config.id}, {"type", config.type}, {"countKeys", config.countKeys}, {"isHaveGift", config.isHaveGift}};
}

}  // namespace plenora

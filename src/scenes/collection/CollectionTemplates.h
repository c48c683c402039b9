#pragma once
// The map's templates: a level button, a block of the map, the first-visit pointer and the
// locked-block notice (a screen, listed in UISettings).
namespace plenora::engine {
class Node;
}

namespace plenora::collection_templates {

inline constexpr const char* kLevelButton = "collection/LevelButton";
inline constexpr const char* kLevelsBlock = "collection/LevelsBlock";
inline constexpr const char* kTutorialView = "collection/CollectionTutorialView";
inline constexpr const char* kCompleteToUnlock = "ui/screens/UICompleteToUnlockScreen";

void Register();

void BuildLevelButton(engine::Node& root);
void BuildLevelsBlock(engine::Node& root);
void BuildTutorialView(engine::Node& root);
void BuildCompleteToUnlock(engine::Node& root);

}  // namespace plenora::collection_templates

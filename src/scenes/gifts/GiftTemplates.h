#pragma once
// The templates of the two gift screens that may follow a level: the chest room and the big gift,
// registered as screens at the addresses below.
#include <string_view>

namespace plenora {

namespace engine {
class Node;
}

namespace gift_templates {

inline constexpr std::string_view kChestRoomScreen = "ui/screens/UIChestRoomScreen";
inline constexpr std::string_view kBigGiftScreen = "ui/screens/UIBigGiftScreen";

void BuildChestRoomScreen(engine::Node& root);
void BuildBigGiftScreen(engine::Node& root);
void Register();

}  // namespace gift_templates
}  // namespace plenora

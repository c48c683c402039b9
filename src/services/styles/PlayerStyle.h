#pragma once
// The style the player chose in the settings. It is kept in the key-value store as well as in
// the save file, because the start-up rule writes the remote "style" into the save at every
// start: a choice of the player's own wins over that rule.
#include <string>

namespace plenora::PlayerStyle {

inline constexpr const char* kKey = "playerStyle";
inline constexpr const char* kDefault = "default";
inline constexpr const char* kDark = "dark";

// Stores `style` in the save and the key-value store and shows it at once.
void Choose(const std::string& style);
// The player's stored choice; false when there is none (or it is empty).
bool TryGetChoice(std::string& style);

}  // namespace plenora::PlayerStyle

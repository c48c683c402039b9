#pragma once
// The templates of the offer and notice screens. UISettings lists their addresses.
namespace plenora::screens_templates {

inline constexpr const char* kAdvertisingInfoScreen = "ui/screens/UIAdvertisingInfoScreen";
inline constexpr const char* kRewardedLevelScreen = "ui/screens/UIRewardedLevelScreen";
inline constexpr const char* kSettingsScreen = "ui/screens/UISettingsScreen";

void RegisterScreensTemplates();

}  // namespace plenora::screens_templates

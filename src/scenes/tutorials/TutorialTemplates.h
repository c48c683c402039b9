#pragma once
// The tutorials' templates, registered under the addresses the content settings name: the
// speech bubble, the pointing hand and the dimming background of the forced hint tutorial.
namespace plenora::tutorial_templates {

inline constexpr const char* kMessage = "templates/TutorialGameplayMessage";
inline constexpr const char* kHand = "templates/TutorialHand";
inline constexpr const char* kHardBackground = "templates/HardTutorialBackground";

void Register();

}  // namespace plenora::tutorial_templates

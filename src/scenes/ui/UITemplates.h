#pragma once
// The templates of the generic screens, loaders and the exit pop-up. UISettings lists the screen
// and loader addresses; a scene that wants the exit pop-up instantiates kExitView.
namespace plenora::ui_templates {

inline constexpr const char* kInfoPopup = "ui/screens/UIInfoPopup";
inline constexpr const char* kBackgroundLoader = "ui/loaders/UIBackgroundLoader";
inline constexpr const char* kSpinner = "ui/loaders/UISpinner";
inline constexpr const char* kExitView = "ui/panels/ExitView";

// Draws above every screen and loader: the player asked to leave.
inline constexpr int kExitViewDepth = 90;

void RegisterUITemplates();

}  // namespace plenora::ui_templates

#pragma once
// The templates of the generic screens, loaders and the exit pop-up. UISettings lists the screen
// and loader addresses; a scene that wants the exit pop-up instantiates kExitView.
namespace plenora::ui_templates {

inline constexpr const char* kInfoPopup = "ui/screens/UIInfoPopup";
inline constexpr const char* kBackgroundLoader = "ui/loaders/UIBackgroundLoader";
inline constexpr const char* kSpinner = "ui/loaders/UISpinner";
inline constexpr const char* kExitView = "ui/panels/ExitView";
inline constexpr const char* kStorageNotice = "ui/panels/StorageNotice";
inline constexpr const char* kSettingView = "ui/panels/SettingView";

// Draws above every screen and loader: the player asked to leave.
inline constexpr int kExitViewDepth = 90;
inline constexpr int kSettingViewDepth = 88;  // under the exit pop-up, over every screen
// Above that too: the player must see it whatever is open.
inline constexpr int kStorageNoticeDepth = 95;

void RegisterUITemplates();

}  // namespace plenora::ui_templates

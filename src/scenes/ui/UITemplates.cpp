/*
 * Ties template addresses to the functions that build them, each wrapped in Styled so that the
 * colour rows are added after the build.
 */
#include "scenes/ui/UITemplates.h"

#include "engine/core/Templates.h"
#include "frame/ui/UIScreenTemplates.h"
#include "frame/ui/screens/UIBackgroundLoader.h"
#include "frame/ui/screens/UIInfoPopup.h"
#include "frame/ui/screens/UISpinner.h"
#include "scenes/screens/ScreensTemplates.h"
#include "scenes/ui/ExitViewTemplate.h"
#include "scenes/ui/InfoPopupTemplate.h"
#include "scenes/ui/LoaderTemplates.h"
#include "scenes/ui/SettingViewTemplate.h"
#include "scenes/ui/StorageNoticeTemplate.h"
#include "scenes/ui/Styling.h"

namespace plenora::ui_templates {

void RegisterUITemplates() {
  // The screen and loader templates are registered with their component type as well as their
  // address.
  UIScreenTemplates::Register<UIInfoPopup>(kInfoPopup, styling::Styled(&BuildInfoPopup));
  UIScreenTemplates::Register<UIBackgroundLoader>(kBackgroundLoader, styling::Styled(&BuildBackgroundLoader));
  UIScreenTemplates::Register<UISpinner>(kSpinner, styling::Styled(&BuildSpinner));
  // These panels go into the general registry by address alone, the one a scene uses to
  // instantiate them.
  engine::Templates::Register(kExitView, styling::Styled(&BuildExitView));
  engine::Templates::Register(kStorageNotice, styling::Styled(&BuildStorageNotice));
  engine::Templates::Register(kSettingView, styling::Styled(&BuildSettingView));
  screens_templates::RegisterScreensTemplates();
}

}  // namespace plenora::ui_templates

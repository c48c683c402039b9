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
#include "scenes/ui/StorageNoticeTemplate.h"

namespace plenora::ui_templates {

void RegisterUITemplates() {
  UIScreenTemplates::Register<UIInfoPopup>(kInfoPopup, &BuildInfoPopup);
  UIScreenTemplates::Register<UIBackgroundLoader>(kBackgroundLoader, &BuildBackgroundLoader);
  UIScreenTemplates::Register<UISpinner>(kSpinner, &BuildSpinner);
  engine::Templates::Register(kExitView, &BuildExitView);
  engine::Templates::Register(kStorageNotice, &BuildStorageNotice);
  screens_templates::RegisterScreensTemplates();
}

}  // namespace plenora::ui_templates

/*
 * Ties each screen's address to the function that builds it.
 */
#include "scenes/screens/ScreensTemplates.h"

#include "frame/ui/UIScreenTemplates.h"
#include "meta/rewarded/UIRewardedLevelScreen.h"
#include "scenes/screens/AdvertisingInfoTemplate.h"
#include "scenes/screens/RewardedLevelTemplate.h"
#include "services/advertising/UIAdvertisingInfoScreen.h"

namespace plenora::screens_templates {

void RegisterScreensTemplates() {
  // The type named here must be the component that the builder adds to the root, as both builders
  // do for theirs.
  UIScreenTemplates::Register<UIAdvertisingInfoScreen>(kAdvertisingInfoScreen, &BuildAdvertisingInfoScreen);
  UIScreenTemplates::Register<UIRewardedLevelScreen>(kRewardedLevelScreen, &BuildRewardedLevelScreen);
}

}  // namespace plenora::screens_templates

/*
 * Ties the addresses of three screens to the functions that build them, passing each builder
 * through styling::Styled on the way.
 */
#include "scenes/screens/ScreensTemplates.h"

#include "frame/ui/UIScreenTemplates.h"
#include "meta/rewarded/UIRewardedLevelScreen.h"
#include "scenes/screens/AdvertisingInfoTemplate.h"
#include "scenes/screens/RewardedLevelTemplate.h"
#include "scenes/screens/SettingsTemplate.h"
#include "services/advertising/UIAdvertisingInfoScreen.h"
#include "services/settings/UISettingsScreen.h"
#include "scenes/ui/Styling.h"

namespace plenora::screens_templates {

// The type argument has to match the component that the builder adds to its root, as
// BuildRewardedLevelScreen does with UIRewardedLevelScreen.
void RegisterScreensTemplates() {
  UIScreenTemplates::Register<UIAdvertisingInfoScreen>(kAdvertisingInfoScreen, styling::Styled(&BuildAdvertisingInfoScreen));
  UIScreenTemplates::Register<UIRewardedLevelScreen>(kRewardedLevelScreen, styling::Styled(&BuildRewardedLevelScreen));
  UIScreenTemplates::Register<UISettingsScreen>(kSettingsScreen, styling::Styled(&BuildSettingsScreen));
}

}  // namespace plenora::screens_templates

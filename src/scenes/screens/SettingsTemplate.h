#pragma once
#include "engine/core/Node.h"

namespace plenora::screens_templates {

// The settings card: four switches, the policy pages, the consent and a close button.
void BuildSettingsScreen(engine::Node& root);

}  // namespace plenora::screens_templates

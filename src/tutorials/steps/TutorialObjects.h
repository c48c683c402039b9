#pragma once
// What the steps place on the screen: bubbles, hands and the dimming background come from the
// templates the content settings name, under the gameplay overlay.
#include <string>

#include "engine/core/Node.h"

namespace plenora {

class TutorialHand;
class TutorialMessage;

namespace TutorialObjects {

engine::Node* Overlay();
TutorialMessage* CreateMessage();
TutorialHand* CreateHand();
engine::Node* CreateHardBackground();

}  // namespace TutorialObjects
}  // namespace plenora

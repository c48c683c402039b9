/*
 * Creates the pieces a tutorial step puts on screen. Each creator reads its template address from
 * the content settings, instantiates it under the overlay node, and for bubbles and hands goes on
 * to fetch the component the step works with. A missing link in that chain ends in a null result,
 * so callers must check what they get. Nothing is cached here: settings and overlay are looked up
 * afresh for each object.
 */
#include "tutorials/steps/TutorialObjects.h"

#include "board/buttons/GameplayService.h"
#include "board/overlay/GameplayOverlay.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "frame/director/Director.h"
#include "puzzle/content/ContentManager.h"
#include "puzzle/content/ContentSettings.h"
#include "tutorials/view/TutorialHand.h"
#include "tutorials/view/TutorialMessage.h"

namespace plenora::TutorialObjects {
namespace {

const ContentSettings* Settings() {
  auto* content = Director::Content();
  return content ? &content->Settings() : nullptr;
}

engine::Node* Instantiate(const std::string& address) {
  engine::Node* overlay = Overlay();
  if (!overlay) return nullptr;
  // Unlike a missing overlay, which returns null quietly, an empty address is logged, since it
  // points to incomplete content settings.
  if (address.empty()) {
    engine::Log::Error("[Tutorial] the content settings name no template for a tutorial object");
    return nullptr;
  }
  return engine::Templates::Instantiate(address, overlay);
}

template <class T>
T* InstantiateWith(const std::string& address) {
  engine::Node* node = Instantiate(address);
  if (!node) return nullptr;
  if (auto* made = node->GetComponent<T>()) return made;
  engine::Log::Error("[Tutorial] the template \"" + address + "\" lacks its component");
  // Without its component the new object is of no use to the caller, who gets null and could not
  // remove it, so it is destroyed here.
  engine::Destroy(node);
  return nullptr;
}

}  // namespace

engine::Node* Overlay() {
  auto* overlay = GameplayService::Find<GameplayOverlay>();
  return overlay ? overlay->GetNode() : nullptr;
}

TutorialMessage* CreateMessage() {
  const ContentSettings* settings = Settings();
  return settings ? InstantiateWith<TutorialMessage>(settings->tutorialGameplayMessageTemplate) : nullptr;
}

TutorialHand* CreateHand() {
  const ContentSettings* settings = Settings();
  return settings ? InstantiateWith<TutorialHand>(settings->tutorialHandTemplate) : nullptr;
}

engine::Node* CreateHardBackground() {
  const ContentSettings* settings = Settings();
  return settings ? Instantiate(settings->hardTutorialBackground) : nullptr;
}

}  // namespace plenora::TutorialObjects

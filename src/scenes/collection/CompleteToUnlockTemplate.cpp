/*
 * Builds the locked-picture pop-up by hanging a backdrop and a card under the given root and
 * wiring the screen component to them. The component is added first because the label, the
 * animator and both click listeners are attached to it. The message label starts empty, so its
 * text has to be set through the screen later.
 */
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "meta/collection/UICompleteToUnlockScreen.h"
#include "scenes/collection/CollectionLook.h"
#include "scenes/collection/CollectionParts.h"
#include "scenes/collection/CollectionTemplates.h"
#include "scenes/ui/PopupParts.h"
#include "scenes/ui/UIPalette.h"

namespace plenora::collection_templates {

using namespace ui_palette;

// A card with a padlock, how many more pictures open it, and an "OK" that closes it.
void BuildCompleteToUnlock(engine::Node& root) {
  popup_parts::Canvas(root, 0);  // the stack sets the depth
  auto* screen = root.AddComponent<UICompleteToUnlockScreen>();
  engine::Button* backdrop = popup_parts::Backdrop(root);
  engine::Node& card = popup_parts::Card(root, {860, 660});
  engine::Build badge(card, "Badge");
  badge.Anchor({0.5f, 1}).Size({190, 190}).Position({0, -40});
  // Radius 95 is half of the 190 side, which makes the badge a circle.
  collection_parts::Rounded(badge, collection_look::kPaper, 95);
  collection_parts::Lock(badge.GetNode(), 84, collection_look::kLockInk, collection_look::kPaper);
  screen->label = popup_parts::Label(card, "Message", "", 54.0f, kInk, {760, 160}, {0, 20});
  engine::Button* close =
      popup_parts::BigButton(card, "CloseButton", "好的", kAccent, engine::Color::White(), {440, 140}, {0, -210});
  // Backdrop and button share one handler, so a tap on either hides the screen.
  backdrop->OnClick().AddListener(screen, &UICompleteToUnlockScreen::Hide);
  close->OnClick().AddListener(screen, &UICompleteToUnlockScreen::Hide);

  screen->animator = popup_parts::ShowHideAnimator(root);
}

}  // namespace plenora::collection_templates

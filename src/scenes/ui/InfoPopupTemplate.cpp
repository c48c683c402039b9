/*
 * Builds the plain message pop-up. The message label starts empty and is handed to the popup to
 * fill, while the button and the backdrop are both wired to Hide.
 */
#include "scenes/ui/InfoPopupTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "frame/ui/screens/UIInfoPopup.h"
#include "scenes/ui/PopupParts.h"
#include "scenes/ui/UIPalette.h"

namespace plenora::ui_templates {

using namespace ui_palette;

void BuildInfoPopup(engine::Node& root) {
  popup_parts::Canvas(root, 0);  // the stack sets the depth
  auto* popup = root.AddComponent<UIInfoPopup>();
  engine::Button* backdrop = popup_parts::Backdrop(root);
  engine::Node& card = popup_parts::Card(root, {880, 600});
  popup->label = popup_parts::Label(card, "Message", "", 54.0f, kInk, {760, 340}, {0, 80});
  engine::Button* ok = popup_parts::BigButton(card, "OkButton", "好的", kAccent, engine::Color::White(), {440, 140}, {0, -190});
  backdrop->OnClick().AddListener(popup, &UIInfoPopup::Hide);
  ok->OnClick().AddListener(popup, &UIInfoPopup::Hide);

  // The event name is given here instead of taken from the default. It goes unchanged to the end
  // of the Hide clip, so its spelling has to stay the one the popup expects.
  popup->animator = popup_parts::ShowHideAnimator(root, "Animator_OnHidded");
}

}  // namespace plenora::ui_templates

#include "scenes/ui/InfoPopupTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiClips.h"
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

  auto* animator = root.AddComponent<engine::Animator>();
  animator->SetUnscaledTime(true);  // pop-ups also open over a paused game
  animator->Clip("Show")
      .Add(engine::clips::Fade(1.0f, kShowSeconds * 0.8f, engine::Ease::OutQuad, 0.0f))
      .Add(engine::clips::ScalePop(kShowSeconds, 1.04f, 0.85f).On("Panel"))
      .OnEnd("Animator_OnShown");
  animator->Clip("Hide")
      .Add(engine::clips::Fade(0.0f, kHideSeconds, engine::Ease::InQuad))
      .Add(engine::clips::Scale({0.92f, 0.92f}, kHideSeconds, engine::Ease::InQuad).On("Panel"))
      .OnEnd("Animator_OnHidded");
  popup->animator = animator;
}

}  // namespace plenora::ui_templates

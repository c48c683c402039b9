/*
 * Builds the settings panel from the shared pop-up parts and hands its controls to the SettingView
 * component on the root. The panel starts hidden and deaf to touches through its CanvasGroup,
 * which the view also receives. What a button does is not decided here; this code only fills the
 * view's pointers.
 */
#include "scenes/ui/SettingViewTemplate.h"

#include "engine/core/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "scenes/ui/PopupParts.h"
#include "scenes/ui/UIPalette.h"
#include "scenes/ui/UITemplates.h"
#include "services/panels/SettingView.h"

namespace plenora::ui_templates {

using namespace ui_palette;

namespace {

// A round switch with a caption under it and a red stroke across it while off.
engine::Button* SwitchButton(engine::Node& card, const char* name, const char* caption, float x, engine::Node*& off) {
  engine::Button* button = popup_parts::BigButton(card, name, caption, kQuiet, kInk, {300, 160}, {x, 40});
  engine::Build stroke(*button->GetNode(), "Off");
  stroke.Anchor(engine::Vec2::Half()).Size({260, 12}).Rotation(-20).With<engine::Image>([](engine::Image& i) {
    i.SetColor(palette::kRed);
    i.SetLook(engine::Image::Look::Rounded);
    i.SetCornerRadius(6);
    i.SetRaycastTarget(false);
  });
  // Hands the stroke's node to the caller through the reference, so the view can reach it apart
  // from the button.
  off = &stroke.GetNode();
  return button;
}

}  // namespace

void BuildSettingView(engine::Node& root) {
  popup_parts::Canvas(root, kSettingViewDepth);
  engine::Build(root).Stretch();
  auto* group = root.AddComponent<engine::CanvasGroup>();
  group->alpha = 0.0f;  // closed until the settings button opens it
  // These go down together with alpha: an invisible backdrop that still took touches would block
  // the whole screen below.
  group->interactable = false;
  group->blocksRaycasts = false;
  auto* view = root.AddComponent<SettingView>();
  view->canvasGroup = group;
  view->showOriginAds = true;
  popup_parts::Backdrop(root);
  engine::Node& card = popup_parts::Card(root, {900, 760});
  popup_parts::Label(card, "Title", "设置", 68.0f, kInk, {600, 100}, {0, 290});
  // Widths of 300 centred on -170 and 170 leave a gap of 40 between the switches.
  view->musicButton = SwitchButton(card, "MusicButton", "声音", -170, view->musicButton_offImage);
  view->vibrateButton = SwitchButton(card, "VibrateButton", "振动", 170, view->vibrateButton_offImage);
  view->privacyButton = popup_parts::BigButton(card, "PrivacyButton", "隐私政策", kQuiet, kInk, {370, 120}, {-195, -220});
  view->userButton = popup_parts::BigButton(card, "UserButton", "用户协议", kQuiet, kInk, {370, 120}, {195, -220});
  // On the 900 by 760 card the cross ends at 386 + 48 = 434 and 314 + 48 = 362, just inside the
  // edges at 450 and 380.
  view->closeButton = popup_parts::BigButton(card, "CloseButton", "\xC3\x97", kQuiet, kMutedInk, {96, 96}, {386, 314});
}

}  // namespace plenora::ui_templates

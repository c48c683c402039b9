/*
 * Builds the settings card and hands its controls to the UISettingsScreen component on the root.
 * The four switches come from one row helper and the three quiet buttons from another, and the
 * pointers they return go into the component's fields. Only the tap on the backdrop is wired to an
 * action here; the other controls are just stored.
 */
#include "scenes/screens/SettingsTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClips.h"
#include "scenes/ui/PopupParts.h"
#include "scenes/ui/UIPalette.h"
#include "services/settings/SettingsToggle.h"
#include "services/settings/UISettingsScreen.h"
#include "services/audio/ButtonFeedback.h"

namespace plenora::screens_templates {
namespace {

using namespace ui_palette;
using engine::Build;
using engine::Vec2;

constexpr Vec2 kCardSize{900, 1340};
constexpr Vec2 kTrackSize{150, 84};
constexpr float kKnob = 68.0f;
// How far the knob's centre moves from the middle of the track: (150 - 68) / 2 - 8 = 33, which
// leaves 8 units between the knob and the track's end on either side.
constexpr float kKnobTravel = (kTrackSize.x - kKnob) * 0.5f - 8.0f;

// A row of the card: its name on the left, a sliding switch on the right.
SettingsToggle* SwitchRow(engine::Node& card, const char* name, const char* caption, float y) {
  Build row(card, name);
  row.Anchor(Vec2::Half()).Size({760, 130}).Position({0, y});
  // The box runs from -380, the row's left edge, to 140, and the switch begins at 380 - 150 = 230,
  // so a long caption has 90 units to spare before it.
  engine::Text* label = popup_parts::Label(row.GetNode(), "Label", caption, 52.0f, kInk, {520, 130}, {-120, 0});
  label->SetAlignment(engine::Text::HorizontalAlign::Left, engine::Text::VerticalAlign::Middle);

  Build track = row.Child("Switch");
  track.Anchor({1, 0.5f}).Pivot({1, 0.5f}).Size(kTrackSize);
  track.With<engine::Image>([](engine::Image& i) {
    i.SetColor(palette::kSwitchOff);
    i.SetLook(engine::Image::Look::Rounded);
    i.SetCornerRadius(kTrackSize.y * 0.5f);
  });
  track.Add<engine::Button>().Add<ButtonFeedback>();
  Build knob = track.Child("Knob");
  // The knob starts on the left over the grey track, the same pose that the "Disabled" clip ends
  // in.
  knob.Anchor(Vec2::Half()).Size({kKnob, kKnob}).Position({-kKnobTravel, 0});
  knob.With<engine::Image>([](engine::Image& i) {
    i.SetColor(engine::Color::White());
    i.SetLook(engine::Image::Look::Rounded);
    i.SetCornerRadius(kKnob * 0.5f);
    // The knob covers part of the track, so it must let touches through to the button on the
    // track's node.
    i.SetRaycastTarget(false);
  });

  auto* animator = track->AddComponent<engine::Animator>();
  // Unscaled time keeps the switch sliding even when the game's time scale is slowed or stopped.
  animator->SetUnscaledTime(true);
  // Both clips colour the track itself and slide its child, found by the name "Knob", so renaming
  // that child means changing both. Each gives an absolute end position, +33 or -33.
  animator->Clip("Enabled")
      .Add(engine::clips::Colour(kAccent, 0.18f))
      .Add(engine::clips::Slide({kKnobTravel, 0}, 0.18f, engine::Ease::OutQuad).On("Knob"));
  animator->Clip("Disabled")
      .Add(engine::clips::Colour(palette::kSwitchOff, 0.18f))
      .Add(engine::clips::Slide({-kKnobTravel, 0}, 0.18f, engine::Ease::OutQuad).On("Knob"));
  return track->AddComponent<SettingsToggle>();
}

engine::Button* QuietButton(engine::Node& card, const char* name, const char* caption, Vec2 size, Vec2 at) {
  engine::Button* button = popup_parts::BigButton(card, name, caption, kQuiet, kInk, size, at);
  // If no descendant is called "Caption", the button simply keeps the font size BigButton gave it.
  if (auto* label = button->GetNode()->FindDescendant("Caption")) label->GetComponent<engine::Text>()->SetFontSize(44.0f);
  return button;
}

}  // namespace

void BuildSettingsScreen(engine::Node& root) {
  popup_parts::Canvas(root, 0);  // the stack sets the depth
  auto* screen = root.AddComponent<UISettingsScreen>();
  engine::Button* backdrop = popup_parts::Backdrop(root);
  engine::Node& card = popup_parts::Card(root, kCardSize);

  popup_parts::Label(card, "Title", "设置", 68.0f, kInk, {600, 110}, {0, 560});
  screen->closeButton = popup_parts::BigButton(card, "CloseButton", "\xC3\x97", kQuiet, kInk, {110, 110}, {350, 560});

  // Rows are 150 apart and 130 high, which leaves 20 units between neighbours.
  screen->musicToggle = SwitchRow(card, "Music", "音乐", 370);
  screen->soundsToggle = SwitchRow(card, "Sounds", "音效", 220);
  screen->hapticToggle = SwitchRow(card, "Haptics", "振动", 70);
  screen->styleToggle = SwitchRow(card, "Dark", "深色模式", -80);

  // Two buttons of 370 at -195 and 195 leave a gap of 20 and together span 760, the width of the
  // rows above and of the consent button below.
  screen->privacyBtn = QuietButton(card, "PrivacyButton", "隐私政策", {370, 120}, {-195, -270});
  screen->userBtn = QuietButton(card, "UserButton", "用户协议", {370, 120}, {195, -270});
  screen->gdprButton = QuietButton(card, "ConsentButton", "撤回数据授权", {760, 120}, {0, -420});
  popup_parts::Label(card, "Note", "撤回后将不再收集个性化数据", 34.0f, kMutedInk, {760, 60}, {0, -530});

  backdrop->OnClick().AddListener(screen, &UISettingsScreen::Hide);
  screen->animator = popup_parts::ShowHideAnimator(root);
}

}  // namespace plenora::screens_templates

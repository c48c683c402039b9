/*
 * Builds small pieces of interface under a parent the caller passes in and, where there is
 * something to wire, returns the component or label for it. The two buttons start from
 * popup_parts::BigButton, are made non-interactable and go through FadingButtonClips, so both
 * begin transparent and answer to the clip names "Show" and "Hide". Nothing here plays those clips
 * or enables the buttons. The reward badge also starts hidden, as an inactive node with an empty
 * amount.
 */
#include "scenes/gifts/GiftParts.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/core/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClips.h"
#include "meta/complete/NoThanksButton.h"
#include "scenes/complete/RewardIcons.h"
#include "scenes/gameplay/GameplayLook.h"
#include "scenes/rewards/FacetShape.h"
#include "scenes/screens/ScreensLook.h"
#include "scenes/ui/PopupParts.h"
#include "scenes/ui/UIPalette.h"
#include "services/advertising/RewardedButton.h"

namespace plenora::gift_parts {

using engine::Build;
using engine::Color;
using engine::Vec2;
using namespace ui_palette;

namespace {
// "Show" fades the button in with a small pop and reports "Animator_OnShown"; "Hide" fades it out.
void FadingButtonClips(engine::Node& node) {
  // Reuses a group that is already on the node, so that the alpha set below and the fades act on
  // the same one.
  auto* group = node.GetComponent<engine::CanvasGroup>();
  if (!group) group = node.AddComponent<engine::CanvasGroup>();
  group->alpha = 0.0f;
  auto* animator = node.AddComponent<engine::Animator>();
  animator->Clip("Show")
      .Add(engine::clips::Fade(1.0f, 0.3f, engine::Ease::OutQuad, 0.0f))
      .Add(engine::clips::ScalePop(0.35f, 1.06f, 0.8f))
      .OnEnd("Animator_OnShown");
  // Gives no starting alpha, unlike "Show", so a button hidden halfway through its entrance fades
  // from where it is.
  animator->Clip("Hide").Add(engine::clips::Fade(0.0f, 0.2f, engine::Ease::InQuad)).OnEnd("Animator_OnHidden");
}
}  // namespace

void Paper(engine::Node& root) {
  // The raycast target is left as it is; switching it off would let touches through to what lies
  // below.
  Build(root, "Background").Stretch().With<engine::Image>([](engine::Image& i) { i.SetColor(gameplay_look::kBackground); });
}

void Title(engine::Node& root, const std::string& title, const std::string& subtitle) {
  Build head(root, "Title");
  // Stretches across the parent's width and hangs from its top edge, 200 units down.
  head.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 220}).Position({0, -200});
  popup_parts::Label(head.GetNode(), "Label", title, 92.0f, kInk, {1000, 130}, {0, 30});
  if (!subtitle.empty()) popup_parts::Label(head.GetNode(), "Subtitle", subtitle, 44.0f, kMutedInk, {1000, 70}, {0, -65});
}

RewardedButton* VideoButton(engine::Node& parent, const std::string& name, const std::string& caption, Vec2 at) {
  engine::Button* button = popup_parts::BigButton(parent, name, caption, screens_look::kVideo, Color::White(), {680, 170}, at);
  engine::Node& node = *button->GetNode();
  // Moves the caption right to make room for the play mark, which covers x = -273 to -227 in a
  // button that starts at -340.
  node.GetComponentInChildren<engine::Text>()->GetNode()->Transform().SetAnchoredPosition({40, 0});
  Build(node, "Play").Anchor(Vec2::Half()).Size({46, 54}).Position({-250, 0}).With<FacetShape>([](FacetShape& s) {
    s.SetFacets(FacetShape::TriangleRight());
    s.SetColor(Color::White());
    s.SetRaycastTarget(false);
  });
  button->SetInteractable(false);
  FadingButtonClips(node);
  // Put to sleep before RewardedButton is added, so showing the button takes activating the node
  // as well as playing "Show". The no-thanks button stays active and is merely transparent.
  node.SetActive(false);
  return node.AddComponent<RewardedButton>();
}

NoThanksButton* NoThanks(engine::Node& parent, Vec2 at) {
  engine::Button* button = popup_parts::BigButton(parent, "NoThanksButton", "不用了，谢谢", kQuiet, kMutedInk, {460, 120}, at);
  engine::Node& node = *button->GetNode();
  node.GetComponentInChildren<engine::Text>()->SetFontSize(44.0f);
  button->SetInteractable(false);
  FadingButtonClips(node);
  return node.AddComponent<NoThanksButton>();
}

// Everything scales with size. For 90, the box is 198 by 90, the picture is 81 wide and ends at
// the centre, and the left-aligned amount starts at 64.8 - 58.5 = 6.3, just right of it.
engine::Text* RewardBadge(engine::Node& parent, const std::string& name, bool gems, float size, Vec2 at, engine::Node** root) {
  Build badge(parent, name);
  badge.Anchor(Vec2::Half()).Size({size * 2.2f, size}).Position(at).Active(false);
  if (gems) {
    reward_icons::Gem(badge.GetNode(), {-size * 0.45f, 0}, size * 0.9f);
  } else {
    reward_icons::Hint(badge.GetNode(), {-size * 0.45f, 0}, size * 0.9f);
  }
  engine::Text* label = popup_parts::Label(badge.GetNode(), "Amount", "", size * 0.62f, kInk, {size * 1.3f, size}, {size * 0.72f, 0});
  label->SetAlignment(engine::Text::HorizontalAlign::Left, engine::Text::VerticalAlign::Middle);
  // The returned label sits on a child, so this is how the caller gets the node to activate. Null
  // is accepted.
  if (root) *root = &badge.GetNode();
  return label;
}

engine::Particles* Sparks(engine::Node& parent, const std::string& name, Vec2 at, float speed) {
  engine::Particles* sparks = nullptr;
  Build(parent, name).Anchor(Vec2::Half()).Size({10, 10}).Position(at).With<engine::Particles>([&](engine::Particles& p) {
    p.lifetime = 0.9f;
    // Speeds spread from 40% up to the full value: 650 gives 260 to 650.
    p.speedMin = speed * 0.4f;
    p.speedMax = speed;
    p.direction = 90.0f;
    p.spread = 360.0f;
    p.gravity = {0.0f, -600.0f};
    p.startColor = kGold;
    p.endColor = screens_look::kSparkle.WithAlpha(0.0f);
    p.startSize = 22.0f;
    p.endSize = 6.0f;
    sparks = &p;
  });
  return sparks;
}

}  // namespace plenora::gift_parts

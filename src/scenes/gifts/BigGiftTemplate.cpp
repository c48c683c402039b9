// The big gift: a large gift box in a warm glow, the video button that opens it, the got-it
// button that appears once it has paid, and the no-thanks button.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/core/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClips.h"
#include "frame/ui/UIScreenTemplates.h"
#include "frame/ui/buttons/SimpleAnimatedButton.h"
#include "meta/chestroom/UIChestRoomScreen.h"
#include "meta/biggift/BigGift.h"
#include "meta/biggift/UIBigGiftScreen.h"
#include "meta/counters/MoneyDefaultCounter.h"
#include "scenes/complete/RewardIcons.h"
#include "scenes/gifts/GiftParts.h"
#include "scenes/gifts/GiftTemplates.h"
#include "scenes/rewards/RewardsParts.h"
#include "scenes/ui/PopupParts.h"
#include "scenes/ui/Shapes.h"
#include "scenes/ui/UIPalette.h"
#include "scenes/ui/Styling.h"

namespace plenora::gift_templates {

namespace {
using engine::Build;
using engine::Color;
using engine::Vec2;
using namespace ui_palette;

// Shared by the glow and the box, so the light stays centred behind the gift when this moves.
constexpr Vec2 kBoxCentre{0, 120};
// The opening clip computes its end positions from this side too, so the pieces still fly
// correctly if the gift is resized.
constexpr float kBoxSide = 520.0f;

// Two discs, the smaller a child of the larger, so that scaling the outer node scales both. Where
// they overlap the opacities add up to 0.22 + 0.78 * 0.25, about 0.42, which makes the centre
// warmer than the rim.
void Glow(engine::Node& root) {
  Build glow(root, "Glow");
  glow.Anchor(Vec2::Half()).Size({1000, 1000}).Position(kBoxCentre);
  // Radii a little under half the side: a full half leaves a seam across the disc.
  shapes::Rounded(glow, kTriangleC.WithAlpha(0.22f), 490.0f);
  Build inner(glow.GetNode(), "Inner");
  inner.Anchor(Vec2::Half()).Size({720, 720});
  shapes::Rounded(inner, kTriangleC.WithAlpha(0.25f), 350.0f);
}

// The gift's pieces sit in a holder of their own with its own group, apart from the reward badges.
// The opening clip can then fade the gift while the reward stays fully visible.
BigGift* Box(engine::Node& root) {
  Build box(root, "BigGift");
  box.Anchor(Vec2::Half()).Size({kBoxSide, kBoxSide}).Position(kBoxCentre);
  Build art(box.GetNode(), "Art");
  art.Anchor(Vec2::Half()).Size({kBoxSide, kBoxSide});
  reward_icons::Gift(art.GetNode(), kBoxSide);
  art->AddComponent<engine::CanvasGroup>();

  auto* gift = box->AddComponent<BigGift>();
  // Both badges are built at the same spot, and the gift receives the label and the root of each.
  gift->gemsRewardLabel = gift_parts::RewardBadge(box.GetNode(), "Gems", true, 170.0f, {0, -20}, &gift->gemsRewardRoot);
  gift->hintsRewardLabel = gift_parts::RewardBadge(box.GetNode(), "Hints", false, 170.0f, {0, -20}, &gift->hintsRewardRoot);
  for (engine::Node* badge : {gift->gemsRewardRoot, gift->hintsRewardRoot}) {
    // A plate under the reward, so that it reads over the opened box.
    engine::Node& plate = shapes::Rounded(*badge, "Plate", {470, 230}, {10, 0}, kCard.WithAlpha(0.95f), 110.0f);
    // The plate is created after the badge's contents and would cover them, so it is moved behind.
    plate.SetAsFirstSibling();
  }
  gift->openEffects.push_back(gift_parts::Sparks(box.GetNode(), "SparksHigh", {0, 120}, 1100.0f));
  gift->openEffects.push_back(gift_parts::Sparks(box.GetNode(), "SparksLow", {0, -60}, 700.0f));

  auto* animator = box->AddComponent<engine::Animator>();
  animator->Clip("Show").Add(engine::clips::ScalePop(0.5f, 1.08f, 0.2f)).OnEnd("Animator_OnShown");
  // The box shakes for 0.45 seconds, then the lid and bows fly off and fade by 0.85, while the
  // rest of the gift dims to a quarter by 0.9. Slide targets are positions, not distances: the lid
  // rests at 0.26 * 520 = 135.2 and ends at 335.2, a rise of 200. The factors 0.26, 0.14 and 0.44
  // repeat those in reward_icons::Gift and must change with them. The opened event comes at the
  // end.
  animator->Clip("Open")
      .Add(engine::clips::Shake({16, 0}, 0.45f, 14).On("Art"))
      .Add(engine::clips::Slide({0, kBoxSide * 0.26f + 200}, 0.4f, engine::Ease::OutQuad).On("Art/Lid").At(0.45f))
      .Add(engine::clips::Slide({-kBoxSide * 0.14f - 180, kBoxSide * 0.44f + 160}, 0.4f).On("Art/BowLeft").At(0.45f))
      .Add(engine::clips::Slide({kBoxSide * 0.14f + 180, kBoxSide * 0.44f + 160}, 0.4f).On("Art/BowRight").At(0.45f))
      .Add(engine::clips::Fade(0.0f, 0.4f, engine::Ease::InQuad, 1.0f).On("Art/Lid").At(0.45f))
      .Add(engine::clips::Fade(0.0f, 0.4f, engine::Ease::InQuad, 1.0f).On("Art/BowLeft").At(0.45f))
      .Add(engine::clips::Fade(0.0f, 0.4f, engine::Ease::InQuad, 1.0f).On("Art/BowRight").At(0.45f))
      .Add(engine::clips::Fade(0.25f, 0.35f).On("Art").At(0.55f))
      .Add(engine::clips::ScalePop(0.3f, 1.12f, 0.9f).At(0.5f))
      .OnEnd(BigGift::kOpenedEvent);
  gift->animator = animator;
  // Small before it is shown.
  box.Scale(0.2f);
  return gift;
}

// Takes the same place as the video button, so it starts inactive, transparent and not
// interactable. The Show clip only restores opacity and scale: the node has to be activated and
// the button enabled separately.
SimpleAnimatedButton* GotIt(engine::Node& root) {
  engine::Button* button = popup_parts::BigButton(root, "GotItButton", "收下", kAccent, Color::White(), {620, 170}, {0, -560});
  engine::Node& node = *button->GetNode();
  button->SetInteractable(false);
  node.AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
  auto* animator = node.AddComponent<engine::Animator>();
  animator->Clip("Show")
      .Add(engine::clips::Fade(1.0f, 0.3f, engine::Ease::OutQuad, 0.0f))
      .Add(engine::clips::ScalePop(0.35f, 1.06f, 0.8f))
      .OnEnd("Animator_OnShown");
  animator->Clip("Hide").Add(engine::clips::Fade(0.0f, 0.2f, engine::Ease::InQuad));
  node.SetActive(false);
  auto* gotIt = node.AddComponent<SimpleAnimatedButton>();
  gotIt->animator = animator;
  gotIt->button = button;
  return gotIt;
}

// The screen's clips, apart from the box's own. In Show, the gift event comes at 0.2 and the
// buttons event at 0.7, which leaves the 0.5 seconds that the box's Show clip lasts. The calls
// hold a plain pointer to the screen, which is a component of the same root as the animator.
void Clips(engine::Node& root, UIBigGiftScreen& screen) {
  UIBigGiftScreen* self = &screen;
  auto* animator = root.AddComponent<engine::Animator>();
  animator->Clip("Show")
      .Add(engine::clips::Fade(1.0f, 0.3f, engine::Ease::OutQuad, 0.0f))
      .Add(engine::clips::Slide({0, -200}, 0.45f, engine::Ease::OutBack, Vec2{0, -60}).On("Title"))
      .Add(engine::clips::Scale({1, 1}, 0.8f, engine::Ease::OutBack, Vec2{0.5f, 0.5f}).On("Glow"))
      .Add(engine::clips::Call([self](engine::Node&) { self->OnAnimatorEvent(UIBigGiftScreen::kShowGiftEvent); }).At(0.2f))
      .Add(engine::clips::Call([self](engine::Node&) { self->OnAnimatorEvent(UIBigGiftScreen::kShowButtonsEvent); }).At(0.7f))
      .Add(engine::clips::Wait(0.8f))
      .OnEnd("Animator_OnShown");
  // The glow grows for 0.9 seconds, as long as the box's Open clip runs, so the two finish
  // together if started together.
  animator->Clip("Open")
      .Add(engine::clips::Scale({1.15f, 1.15f}, 0.9f, engine::Ease::OutQuad).On("Glow"))
      .Add(engine::clips::Fade(0.0f, 0.3f, engine::Ease::InQuad).On("Title/Subtitle"));
  animator->Clip("Hide").Add(engine::clips::Fade(0.0f, kHideSeconds + 0.1f, engine::Ease::InQuad)).OnEnd("Animator_OnHidden");
  screen.animator = animator;
}

}  // namespace

// Parts are added from back to front: paper, glow, title, box, then buttons. The screen component
// is created early so that each part can be stored in it as it is built.
void BuildBigGiftScreen(engine::Node& root) {
  popup_parts::Canvas(root, 0);  // the stack sets the depth
  auto* screen = root.AddComponent<UIBigGiftScreen>();
  gift_parts::Paper(root);
  Glow(root);
  gift_parts::Title(root, "大礼包", "看一段视频，打开这份礼物");
  screen->bigGift = Box(root);
  screen->rewardedButton = gift_parts::VideoButton(root, "GiftVideoButton", "看视频 打开礼物", {0, -560});
  screen->gotItButton = GotIt(root);
  screen->noThanksButton = gift_parts::NoThanks(root, {0, -760});

  MoneyDefaultCounter* counter = rewards_parts::BuildMoneyCounter(root, false);
  engine::Node& pill = *counter->GetNode();
  // The shared counter comes with its own placement, so it is pinned to the top right corner
  // afterwards.
  pill.Transform().SetAnchors({1, 1}, {1, 1});
  pill.Transform().SetAnchoredPosition({-200, -90});
  screen->moneyCounter = counter;
  // Comes last, when the nodes its clips name are in place.
  Clips(root, *screen);
}

// Registers both gift screens, this one and the chest room, each under its screen type and name
// and with its builder wrapped for styling.
void Register() {
  UIScreenTemplates::Register<UIChestRoomScreen>(std::string(kChestRoomScreen), styling::Styled(&BuildChestRoomScreen));
  UIScreenTemplates::Register<UIBigGiftScreen>(std::string(kBigGiftScreen), styling::Styled(&BuildBigGiftScreen));
}

}  // namespace plenora::gift_templates

// The gem multiplier panel: the level's gems on top, a fan of five multiplier cells with the
// swinging arrow, and the claim / free / no-thanks buttons.
#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/core/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClips.h"
#include "meta/counters/MoneyDefaultCounter.h"
#include "meta/counters/MoneyRewardCounter.h"
#include "meta/counters/NumbericTextAnimator.h"
#include "meta/multiplier/CirclesAnimationController.h"
#include "meta/multiplier/MoneyMultiplierCellComponent.h"
#include "meta/multiplier/MoneyMultiplierComponent.h"
#include "meta/multiplier/MoneyRewardInCompletePuzzle.h"
#include "scenes/rewards/FacetShape.h"
#include "scenes/rewards/RewardsLook.h"
#include "scenes/rewards/RewardsParts.h"
#include "scenes/ui/PopupParts.h"
#include "scenes/ui/Shapes.h"
#include "scenes/ui/UIPalette.h"

namespace plenora::rewards_parts {

using engine::Build;
using namespace ui_palette;

namespace {
constexpr engine::Vec2 kPivot{0, -200};  // the arrow's hub, in the card
// Cells are 116 tall, so their inner edge lies at 390 - 58 = 332, which keeps the middle cell
// clear of the arrow's tip at 300.
constexpr float kCellRadius = 390.0f;
constexpr float kCellStep = 30.0f;       // degrees between cells
constexpr float kArrowLength = 300.0f;

// A corner radius far past half of any side rounds a rectangle into a disc or a pill.
engine::Image* Disc(Build& b, engine::Color color) { return shapes::Rounded(b, color, 1000.0f); }

// Builds the gem with the amount beside it. The amount is 270 wide and starts at x 150, while the
// gem ends at 139, so the two never overlap. The returned counter drives the number through its
// textAnimator.
MoneyRewardCounter* BuildReward(engine::Node& card) {
  Build reward(card, "Reward");
  reward.Anchor(engine::Vec2::Half()).Size({420, 150}).Position({0, 330});
  Build(reward.GetNode(), "Gem").Anchor({0, 0.5f}).Size({118, 118}).Position({80, 0}).With<FacetShape>([](FacetShape& s) {
    s.SetFacets(FacetShape::Gem());
    s.SetColor(rewards_look::kGem);
    s.SetRaycastTarget(false);
  });
  Build amount(reward.GetNode(), "Amount");
  amount.Anchors({0, 0}, {1, 1}).Size({-150, 0}).Position({75, 0}).With<engine::Text>([](engine::Text& t) {
    t.SetFontSize(112.0f);
    t.SetColor(kInk);
    t.SetAlignment(engine::Text::HorizontalAlign::Center, engine::Text::VerticalAlign::Middle);
    t.SetWordWrap(false);
    t.SetRaycastTarget(false);
  });
  auto* animator = amount->AddComponent<NumbericTextAnimator>();
  // Works because the Text was added to this same node just above.
  animator->text = amount->GetComponent<engine::Text>();
  animator->bounceInScale = 1.15f;
  animator->durationBounceIn = 0.3f;
  // Rises from 0 to 1 at 0.45 and falls back to 0, so a bounce weighted by this curve ends where
  // it began.
  animator->bounceInCurve = engine::AnimationCurve{{0, 0, 0, 0}, {0.45f, 1, 0, 0}, {1, 0, 0, 0}};
  auto* counter = reward->AddComponent<MoneyRewardCounter>();
  counter->textAnimator = animator;
  return counter;
}

// Fills a MoneyMultiplierComponent with the cells, the arrow and the flash circles. Everything
// turns about kPivot, so cells, arrow and hub must keep using the same point.
MoneyMultiplierComponent* BuildGauge(engine::Node& card) {
  Build gauge(card, "Gauge");
  gauge.Stretch();
  auto* multiplier = gauge->AddComponent<MoneyMultiplierComponent>();
  multiplier->maxAngle = rewards_look::kMaxArrowAngle;

  for (int i = 0; i < 5; ++i) {
    // Gives 60, 30, 0, -30, -60. Positive angles turn counterclockwise, so cell 0 is the leftmost.
    const float angle = (2 - i) * kCellStep;
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    // For cell 0 at 60 degrees this is (-338, -5), for the middle cell (0, 190). The minus before
    // the sine matches the rotation direction, so each cell also tilts outwards.
    const engine::Vec2 at = kPivot + engine::Vec2{-std::sin(radians), std::cos(radians)} * kCellRadius;
    Build cell(gauge.GetNode(), "Cell" + std::to_string(i));
    cell.Anchor(engine::Vec2::Half()).Size({168, 116}).Position(at).Rotation(angle).With<engine::Image>([i](engine::Image& img) {
      img.SetColor(rewards_look::kCells[i]);
      img.SetLook(engine::Image::Look::Rounded);
      img.SetCornerRadius(36.0f);
      img.SetRaycastTarget(false);
    });
    engine::Text* label = popup_parts::Label(cell.GetNode(), "Label", "", 60.0f, engine::Color::White(), {168, 116}, {0, 0});
    auto* component = cell->AddComponent<MoneyMultiplierCellComponent>();
    component->label = label;
    // Each cell covers 15 degrees to either side of its centre: cell 0 gets 45 to 75, cell 1 gets
    // 15 to 45. Neighbours share a border, so the fan has no holes between -75 and 75.
    component->rotationValue = {angle - kCellStep * 0.5f, angle + kCellStep * 0.5f};
    multiplier->multipliers.push_back(component);
  }

  Build arrow(gauge.GetNode(), "Arrow");
  // The pivot at the bottom centre sits on the hub, so rotating this node swings the tip around
  // it.
  arrow.Anchor(engine::Vec2::Half()).Pivot({0.5f, 0}).Size({64, kArrowLength}).Position(kPivot);
  // The shaft is 40 shorter than the arrow, so it ends at 260, under the head that covers 230 to
  // 300; the overlap hides the joint.
  Build(arrow.GetNode(), "Shaft").Anchors({0.5f, 0}, {0.5f, 1}).Pivot({0.5f, 0}).Size({18, -40}).With<engine::Image>(
      [](engine::Image& i) {
        i.SetColor(rewards_look::kArrow);
        i.SetLook(engine::Image::Look::Rounded);
        i.SetCornerRadius(9.0f);
        i.SetRaycastTarget(false);
      });
  Build(arrow.GetNode(), "Head").Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size({64, 70}).With<FacetShape>([](FacetShape& s) {
    s.SetFacets(FacetShape::TriangleUp());
    s.SetColor(rewards_look::kArrow);
    s.SetRaycastTarget(false);
  });
  engine::Node* pick = nullptr;
  // A tiny node at the arrow's tip. As a child of the arrow it follows each swing, which gives the
  // multiplier a point to read the tip's place from.
  Build(arrow.GetNode(), "Pick").Anchor({0.5f, 1}).Size({4, 4}).Ref(pick);
  // Added after the arrow so that it covers the arrow's foot. The smaller disc in the card's
  // colour makes it look like a ring.
  Build hub(gauge.GetNode(), "Hub");
  hub.Anchor(engine::Vec2::Half()).Size({84, 84}).Position(kPivot);
  Disc(hub, rewards_look::kArrow);
  Build inner(hub.GetNode(), "Inner");
  inner.Stretch(22.0f);
  Disc(inner, kCard);
  multiplier->arrowRect = &arrow.GetNode();
  multiplier->arrowPick = pick;

  Build circles(gauge.GetNode(), "Circles");
  // Kept inactive, since the circles are only a short flash and would otherwise lie over the
  // gauge.
  circles.Anchor(engine::Vec2::Half()).Size({220, 220}).Active(false);
  Build outer(circles.GetNode(), "Outer");
  outer.Stretch();
  Disc(outer, rewards_look::kFlash.WithAlpha(0.45f));
  Build core(circles.GetNode(), "Core");
  core.Stretch(60.0f);
  Disc(core, rewards_look::kFlash.WithAlpha(0.8f));
  auto* animator = circles->AddComponent<engine::Animator>();
  // Growth and fade both last 0.45 s, so the circles vanish just as they reach full size. Trigger
  // and end event use the controller's own constants to keep the names in step.
  animator->Clip(CirclesAnimationController::kTrigger)
      .Add(engine::clips::Scale({1.5f, 1.5f}, 0.45f, engine::Ease::OutQuad, engine::Vec2{0.3f, 0.3f}))
      .Add(engine::clips::Fade(0.0f, 0.45f, engine::Ease::InQuad, 1.0f))
      .OnEnd(CirclesAnimationController::kEndEvent);
  multiplier->circlesAnimationController = circles->AddComponent<CirclesAnimationController>();
  return multiplier;
}

// Adds a new group on each call, so call it once per button.
engine::CanvasGroup* GroupOf(engine::Button* button) { return button->GetNode()->AddComponent<engine::CanvasGroup>(); }

engine::Text* CaptionOf(engine::Button* button) {
  // Found by name; a button without a Caption child gives null instead of a label.
  engine::Node* caption = button->GetNode()->Find("Caption");
  return caption ? caption->GetComponent<engine::Text>() : nullptr;
}

void AddPlayMark(engine::Button* button) {
  Build(*button->GetNode(), "PlayMark").Anchor({0, 0.5f}).Size({46, 50}).Position({80, 0}).With<FacetShape>([](FacetShape& s) {
    s.SetFacets(FacetShape::TriangleRight());
    s.SetColor(engine::Color::White());
    s.SetRaycastTarget(false);
  });
}
}  // namespace

// Builds the panel inactive and returns its view. moneyCounter may be null or live under another
// parent; then the panel simply stays the last child. Otherwise it takes the counter's sibling
// index, which pushes the counter one place up, above the panel.
MoneyRewardInCompletePuzzle* BuildMultiplierPanel(engine::Node& parent, MoneyDefaultCounter* moneyCounter) {
  Build panel(parent, "MultiplierPanel");
  panel.Stretch().Active(false).Add<engine::CanvasGroup>();
  engine::Node& card = popup_parts::Card(panel.GetNode(), {960, 1200});
  popup_parts::Label(card, "Title", "钻石翻倍", 66.0f, kInk, {860, 110}, {0, 500});

  MoneyRewardCounter* reward = BuildReward(card);
  MoneyMultiplierComponent* multiplier = BuildGauge(card);

  engine::Button* multiply = popup_parts::BigButton(card, "MultiplyButton", "", kAccent, engine::Color::White(), {620, 160}, {0, -390});
  AddPlayMark(multiply);
  // Same size and place as MultiplyButton, so the two are alternatives. Each gets its own
  // CanvasGroup below, so the view can show or hide them separately.
  engine::Button* free = popup_parts::BigButton(card, "FreeButton", "", rewards_look::kFree, engine::Color::White(), {620, 160}, {0, -390});
  engine::Button* cancel = popup_parts::BigButton(card, "CancelButton", "不用了", kCard, kMutedInk, {420, 110}, {0, -530});

  auto* view = panel->AddComponent<MoneyRewardInCompletePuzzle>();
  view->moneyCounter = moneyCounter;
  view->rewardCounter = reward;
  view->multiplier = multiplier;
  view->multiplyLabelFormat = "领取 x{0}";
  view->multiplyButton = GroupOf(multiply);
  view->freeButton = GroupOf(free);
  view->cancelButton = GroupOf(cancel);
  // The group added when the panel was created, which covers the whole panel, unlike the button
  // groups.
  view->root = panel->GetComponent<engine::CanvasGroup>();
  view->multiplyButtonLabel = CaptionOf(multiply);
  view->freeButtonLabel = CaptionOf(free);
  // The gems fly under the counter: the panel goes just below it, so the flight passes over the card.
  if (moneyCounter && moneyCounter->GetNode()->Parent() == &parent)
    panel->SetSiblingIndex(moneyCounter->GetNode()->SiblingIndex());
  return view;
}

}  // namespace plenora::rewards_parts

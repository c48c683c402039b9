// The gem counter pill: a gem icon and the number, with a small pop of the icon per gem that lands.
#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/core/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/counters/MoneyDefaultCounter.h"
#include "scenes/rewards/FacetShape.h"
#include "scenes/rewards/RewardsLook.h"
#include "scenes/rewards/RewardsParts.h"
#include "scenes/ui/UIPalette.h"

namespace plenora::rewards_parts {

using engine::Build;

namespace {
// Used for the counter's own icon and also handed to the view as gemTemplate, so it sets size and
// look but leaves the position to the caller.
void BuildGem(engine::Node& gem) {
  Build(gem).Size({84, 84}).With<FacetShape>([](FacetShape& s) {
    s.SetFacets(FacetShape::Gem());
    s.SetColor(rewards_look::kGem);
    s.SetRaycastTarget(false);
  });
}
}  // namespace

MoneyDefaultCounter* BuildMoneyCounter(engine::Node& parent, bool subscribeUpdates) {
  // Built asleep, so that its components wake with every field set even under a live parent.
  Build counter(parent, "MoneyCounter");
  counter.Active(false).Anchor(engine::Vec2::Half()).Size({300, 110});
  Build(counter.GetNode(), "Pill").Stretch().With<engine::Image>([](engine::Image& i) {
    i.SetColor(rewards_look::kPill);
    i.SetLook(engine::Image::Look::Rounded);
    // Half of the height of 110, which makes the ends full half circles.
    i.SetCornerRadius(55.0f);
    i.SetRaycastTarget(false);
  });
  engine::Node* icon = nullptr;
  Build(counter.GetNode(), "Icon").Anchor({0, 0.5f}).Position({62, 2}).Ref(icon);
  BuildGem(*icon);
  engine::Text* text = nullptr;
  // Stretched but 130 narrower than the pill and shifted by 50, the text spans x 115 to 285 of
  // 300. The icon ends at 104, so wide numbers have 11 to spare before they touch it.
  Build(counter.GetNode(), "Amount")
      .Anchors({0, 0}, {1, 1})
      .Size({-130, 0})
      .Position({50, 0})
      .With<engine::Text>([](engine::Text& t) {
        t.SetFontSize(60.0f);
        t.SetColor(ui_palette::kInk);
        t.SetAlignment(engine::Text::HorizontalAlign::Center, engine::Text::VerticalAlign::Middle);
        t.SetWordWrap(false);
        t.SetRaycastTarget(false);
      })
      .Ref(text);

  auto* animator = counter->AddComponent<engine::Animator>();
  // The target is found by node name, so it must match the Icon child made above.
  animator->Clip("Gain").Add(engine::clips::Scale({1, 1}, 0.18f, engine::Ease::OutQuad, engine::Vec2{1.3f, 1.3f}).On("Icon"));

  auto* view = counter->AddComponent<MoneyDefaultCounter>();
  view->gemTemplate = &BuildGem;
  view->icon = icon;
  view->text = text;
  view->isSubscribeUpdates = subscribeUpdates;
  view->animator = animator;
  // Keep this after the last field assignment; any new field of the view belongs above it.
  counter.Active(true);
  return view;
}

}  // namespace plenora::rewards_parts

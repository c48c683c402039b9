// The rank badge: the rank's icon on a disc, its name, and a bar toward the next rank with its
// percent. A flare sweeps the bar when asked.
#include "engine/core/Build.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/ranks/ProgressBarStrecthRect.h"
#include "meta/ranks/UserRankView.h"
#include "scenes/rewards/RewardsLook.h"
#include "scenes/rewards/RewardsParts.h"
#include "scenes/ui/Shapes.h"
#include "scenes/ui/UIPalette.h"
#include "scenes/ui/Styling.h"

namespace plenora::rewards_parts {

using engine::Build;
using shapes::Rounded;

namespace {
// Adds text to a node the caller has already placed and leaves the words unset. It ignores
// raycasts, so the label doesn't catch touches meant for what is under it.
engine::Text* Label(Build& b, float size, engine::Color color, engine::Text::HorizontalAlign align) {
  engine::Text* text = nullptr;
  b.With<engine::Text>([&](engine::Text& t) {
     t.SetFontSize(size);
     t.SetColor(color);
     t.SetAlignment(align, engine::Text::VerticalAlign::Middle);
     t.SetWordWrap(false);
     t.SetRaycastTarget(false);
   }).Ref(text);
  return text;
}
}  // namespace

// Derives all the measures from the given size, mostly from the height. For 760 by 230, the icon
// is 194 wide, the text starts at 236 and the bar is 760 - 236 - 130 - 24 = 370 long.
UserRankView* BuildUserRankView(engine::Node& parent, engine::Vec2 size) {
  const float h = size.y;
  const float iconSize = h - 36.0f;
  const float textLeft = h + 6.0f;
  const float percentWidth = 130.0f;
  const float barWidth = size.x - textLeft - percentWidth - 24.0f;

  // Built asleep, so that its components wake with every field set even under a live parent.
  Build badge(parent, "UserRankView");
  badge.Active(false).Anchor(engine::Vec2::Half()).Size(size).Add<engine::CanvasGroup>();
  Build back(badge.GetNode(), "Back");
  back.Stretch();
  Rounded(back, ui_palette::kCard, h * 0.32f);

  Build frame(badge.GetNode(), "IconFrame");
  // Centred at x = 119 for a height of 230, so the icon covers 22 to 216 and stays clear of the
  // text at 236.
  frame.Anchor({0, 0.5f}).Pivot({0.5f, 0.5f}).Position({h * 0.5f + 4.0f, 0}).Size({iconSize, iconSize});
  Build disc(frame.GetNode(), "Disc");
  disc.Stretch();
  Rounded(disc, rewards_look::kIconDisc, iconSize * 0.5f);
  engine::Image* icon = nullptr;
  // The rank's picture loads later: a style leaves it as drawn.
  Build(frame.GetNode(), "Icon").Stretch(iconSize * 0.1f).Add<KeepLook>().With<engine::Image>([](engine::Image& i) {
    i.SetRaycastTarget(false);
  }).Ref(icon);

  Build name(badge.GetNode(), "Name");
  // Fills the upper half of the badge, from textLeft to 24 units short of the right edge.
  // RankStepBuilder looks up "Name", "Bar", "Percent" and "IconFrame", so keep these node names.
  name.Anchors({0, 0.5f}, {1, 1}).Pivot({0, 0.5f}).Size({-textLeft - 24.0f, 0}).Position({textLeft, -4.0f});
  engine::Text* nameLabel = Label(name, h * 0.27f, ui_palette::kInk, engine::Text::HorizontalAlign::Left);

  Build bar(badge.GetNode(), "Bar");
  // In the example the bar ends at 236 + 370 = 606, just before the percent label, which covers
  // 608 to 738.
  bar.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Position({textLeft, -h * 0.2f}).Size({barWidth, h * 0.17f});
  Rounded(bar, rewards_look::kTrack, h * 0.085f);
  Build fill(bar.GetNode(), "Fill");
  // With the pivot on the left edge, a change of width moves the right end and leaves the start in
  // place.
  fill.Stretch().Pivot({0, 0.5f});
  Rounded(fill, rewards_look::kFill, h * 0.085f);
  engine::Node* flareRect = nullptr;
  engine::Node* flarePoint = nullptr;
  Build(bar.GetNode(), "Flare")
      .Stretch()
      .Active(false)
      .Ref(flareRect)
      .Child("Glint", [&](Build& g) {
        // Anchored to the middle of the bar's left end, so an x of 0 is the start of the bar.
        g.Anchor({0, 0.5f}).Size({h * 0.16f, h * 0.17f});
        Rounded(g, engine::Color::White().WithAlpha(0.65f), h * 0.08f);
        g.Ref(flarePoint);
      });

  Build percent(badge.GetNode(), "Percent");
  percent.Anchor({1, 0.5f}).Pivot({1, 0.5f}).Position({-22.0f, -h * 0.2f}).Size({percentWidth, h * 0.3f});
  engine::Text* percentLabel = Label(percent, h * 0.2f, ui_palette::kMutedInk, engine::Text::HorizontalAlign::Right);

  auto* progress = bar->AddComponent<ProgressBarStrecthRect>();
  progress->main = &bar.GetNode();
  progress->fill = &fill.GetNode();

  auto* view = badge->AddComponent<UserRankView>();
  view->icon = icon;
  view->nameLabel = nameLabel;
  view->progressLabel = percentLabel;
  view->progressBar = progress;
  view->canvasGroup = badge->GetComponent<engine::CanvasGroup>();
  view->iconsResourcesFormat = "ui/ranks/{0}.png";
  view->flareRect = flareRect;
  view->flarePoint = flarePoint;
  // These positions are in the glint's anchored coordinates and run the bar's full length, 0 to
  // 370 in the example. The end must follow barWidth.
  view->flareStartPosition = {0, 0};
  view->flareEndPosition = {barWidth, 0};
  // Has to stay after the last field is set, since this is what lets the components wake.
  badge.Active(true);
  return view;
}

}  // namespace plenora::rewards_parts

#include "scenes/collection/CollectionScene.h"

#include <string>

#include "engine/core/Build.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "frame/ui/buttons/ToggleButton.h"
#include "meta/collection/CollectionController.h"
#include "meta/collection/UIBottomOverlayScreen.h"
#include "scenes/collection/CollectionLook.h"
#include "scenes/collection/CollectionParts.h"
#include "scenes/collection/CollectionTemplates.h"
#include "scenes/rewards/RewardsParts.h"
#include "scenes/ui/UIPalette.h"
#include "services/toggles/ToggleButtonsController.h"

namespace plenora {

using engine::Build;
using engine::Vec2;
using namespace collection_look;
using collection_parts::Label;
using collection_parts::Rounded;

namespace {

void BuildHeader(Build& canvas) {
  Build header = canvas.Child("Header");
  header.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, kHeaderHeight});
  header.With<engine::Image>([](engine::Image& i) {
    i.SetColor(kHeader);
    i.SetRaycastTarget(false);
  });
  Build rule = header.Child("Rule");
  rule.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 1}).Size({0, 4});
  Rounded(rule, kShadow, 0);
  // The player's rank on the left, their gems on the right.
  Build rank = header.Child("Rank");
  rank.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Size({640, 200}).Position({36, -6});
  rewards_parts::BuildUserRankView(rank.GetNode(), {640, 200});
  Build gems = header.Child("Gems");
  gems.Anchor({1, 0.5f}).Pivot({1, 0.5f}).Size({300, 110}).Position({-48, -6});
  rewards_parts::BuildMoneyCounter(gems.GetNode(), true);
}

// A map viewport between the header and the tab bar; the list is recycled block by block.
void BuildMap(Build& panel) {
  Build map = panel.Child("Map");
  map.Anchors({0, 0}, {1, 1}).Pivot({0.5f, 0}).Size({0, -(kHeaderHeight + kTabBarHeight)}).Position({0, kTabBarHeight});
  map.With<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::Clear()); }).Add<engine::Mask>();
  auto* scroll = map->AddComponent<engine::ScrollList>();
  scroll->SetSpacing(0, 10, 60);
  auto* controller = map->AddComponent<CollectionController>();
  controller->scroll = scroll;
  controller->blockTemplate = collection_templates::kLevelsBlock;
  controller->tutorialTemplate = collection_templates::kTutorialView;
  // Over the map and under the header, hidden with the map's tab.
  Build layer = panel.Child("TutorialLayer");
  layer.Stretch();
  controller->canvas = &layer.GetNode();
}

// A calendar with the month's first days, and a line saying the daily pictures are coming.
void BuildChallengePanel(Build& canvas, UIBottomOverlayScreen& overlay) {
  Build panel = canvas.Child("Challenge");
  panel.Anchors({0, 0}, {1, 1}).Size({0, -(kHeaderHeight + kTabBarHeight)}).Position({0, (kTabBarHeight - kHeaderHeight) * 0.5f});
  Build calendar = panel.Child("Calendar");
  calendar.Anchor(Vec2::Half()).Size({360, 340}).Position({0, 140});
  Build shade = calendar.Child("Shadow");
  shade.Stretch().Position({0, -12});
  Rounded(shade, kShadow, 48);
  Build page = calendar.Child("Page");
  page.Stretch();
  Rounded(page, kCard, 48);
  Build band = calendar.Child("Band");
  band.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 96});
  Rounded(band, kVideo, 48);
  Build bandFoot = band.Child("Foot");
  bandFoot.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size({0, 44});
  Rounded(bandFoot, kVideo, 0);
  for (int i = 0; i < 2; ++i) {
    Build ring = calendar.Child("Ring" + std::to_string(i));
    ring.Anchor({0.5f, 1}).Size({30, 76}).Position({i == 0 ? -90.0f : 90.0f, 0});
    Rounded(ring, kInk, 15);
  }
  const engine::Color days[] = {ui_palette::kTriangleA, ui_palette::kTriangleB, ui_palette::kTriangleC};
  for (int i = 0; i < 6; ++i) {
    Build day = calendar.Child("Day" + std::to_string(i));
    day.Anchor(Vec2::Half()).Size({70, 70}).Position({-95.0f + 95.0f * (i % 3), -10.0f - 90.0f * (i / 3)});
    Rounded(day, i == 0 ? days[0] : days[i % 3].WithAlpha(0.35f), 18);
  }
  Build heading = panel.Child("Heading");
  heading.Anchor(Vec2::Half()).Size({900, 90}).Position({0, -110});
  Label(heading, "每日一图", 60, kInk);
  Build note = panel.Child("Note");
  note.Anchor(Vec2::Half()).Size({900, 70}).Position({0, -190});
  Label(note, "每日新图即将上线，敬请期待", 40, kMutedInk);
  overlay.challenge = &panel.GetNode();
  panel.Active(false);
}

ToggleButton* Tab(Build& bar, const char* name, const char* caption, float x) {
  Build tab = bar.Child(name);
  tab.Anchors({x, 0}, {x + 0.5f, 1});
  tab.With<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::Clear()); }).Add<engine::Button>();
  auto* toggle = tab->AddComponent<ToggleButton>();
  toggle->image = tab->GetComponent<engine::Image>();
  Build label = tab.Child("Label");
  label.Stretch().Position({0, 14});
  toggle->label = Label(label, caption, 44, kMutedInk);
  Build dot = tab.Child("Dot");
  dot.Anchor({0.5f, 0.5f}).Size({64, 10}).Position({0, -46});
  Rounded(dot, kAccent, 5);
  toggle->dot = &dot.GetNode();
  toggle->activeFont = 48;
  toggle->activeFontColor = kInk;
  toggle->inactiveFont = 44;
  toggle->inactiveFontColor = kMutedInk;
  return toggle;
}

void BuildTabBar(Build& canvas, UIBottomOverlayScreen& overlay) {
  Build bar = canvas.Child("TabBar");
  bar.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size({0, kTabBarHeight});
  bar.With<engine::Image>([](engine::Image& i) { i.SetColor(kTabBar); });
  Build rule = bar.Child("Rule");
  rule.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 0}).Size({0, 4});
  Rounded(rule, kShadow, 0);
  auto* tabs = bar->AddComponent<ToggleButtonsController>();
  tabs->isCollection = UIBottomOverlayScreen::isCollection();
  overlay.collectionToggle = Tab(bar, "CollectionTab", "作品", 0.0f);
  overlay.challengeToggle = Tab(bar, "ChallengeTab", "每日", 0.5f);
  UIBottomOverlayScreen* screen = &overlay;
  tabs->buttons.push_back({overlay.collectionToggle, {[screen] { screen->OpenCollection(); }}});
  tabs->buttons.push_back({overlay.challengeToggle, {[screen] { screen->OpenChallenge(false); }}});
  tabs->onChallengeLocked = [screen](int levelsLeft) { screen->OnChallengeLocked(levelsLeft); };
  overlay.tabs = tabs;
}

}  // namespace

void CollectionScene::Build(engine::Node& root) {
  engine::Build canvas(root, "CollectionCanvas");
  canvas.Add<engine::Canvas>();
  auto* overlay = canvas->AddComponent<UIBottomOverlayScreen>();
  canvas.Child("Background", [](engine::Build& bg) {
    bg.Stretch().With<engine::Image>([](engine::Image& i) {
      i.SetColor(kPaper);
      i.SetRaycastTarget(false);
    });
  });
  engine::Build panel = canvas.Child("Collection");
  panel.Stretch();
  overlay->collection = &panel.GetNode();
  overlay->collection_CanvasGroup = panel->AddComponent<engine::CanvasGroup>();
  BuildMap(panel);
  BuildChallengePanel(canvas, *overlay);
  BuildHeader(canvas);
  BuildTabBar(canvas, *overlay);
  engine::Build blocker = canvas.Child("RaycastBlocker");
  blocker.Stretch().With<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::Clear()); }).Active(false);
  overlay->raycastBlocker = &blocker.GetNode();
}

void CollectionScene::Register() {
  collection_templates::Register();
  engine::Scenes::Register(std::string(kAddress), &CollectionScene::Build);
}

}  // namespace plenora

/*
 * Builds the node tree of the map screen and wires it to the components that run it. One
 * UIBottomOverlayScreen on the canvas is the hub: Build, BuildChallengePanel and BuildTabBar fill
 * in its pointers, and taps on the two tabs come back to it through callbacks. The map itself is
 * left to a CollectionController, which gets a scroll list and template names rather than
 * ready-made blocks. Siblings draw in the order they are made, so the header and tab bar come
 * after both panels. Register has to run before the scene is opened, since it supplies both the
 * scene and the templates named here.
 */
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
#include "frame/ui/safearea/SafeAreaCompensator.h"
#include "frame/ui/safearea/SafeAreaFitter.h"
#include "frame/ui/safearea/SafeAreaRectsController.h"
#include "meta/challenge/UIChallengeScreen.h"
#include "meta/collection/CollectionController.h"
#include "meta/collection/UIBottomOverlayScreen.h"
#include "meta/ranks/ActivateElementForRankLogic.h"
#include "scenes/challenge/ChallengeTemplates.h"
#include "scenes/collection/CollectionLook.h"
#include "scenes/collection/CollectionParts.h"
#include "scenes/collection/CollectionTemplates.h"
#include "scenes/rewards/RewardsParts.h"
#include "scenes/ui/UIPalette.h"
#include "services/audio/ButtonFeedback.h"
#include "services/settings/SettingsButton.h"
#include "services/styles/StylesToggleButtonSelector.h"
#include "services/toggles/ToggleButtonsController.h"
#include "scenes/ui/Styling.h"

namespace plenora {

using engine::Build;
using engine::Vec2;
using namespace collection_look;
using collection_parts::Label;
using collection_parts::Rounded;

namespace {

// Declared ahead because BuildHeader calls it before its definition.
void BuildGear(Build& button);

// The header sits below a notch; its ground reaches up under it.
void BuildHeader(Build& canvas) {
  Build safe = canvas.Child("SafeTop");
  safe.Stretch();
  auto* fitter = safe->AddComponent<SafeAreaFitter>();
  fitter->ignoreBottom = true;
  fitter->ignoreSides = true;
  Build header = safe.Child("Header");
  header.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, kHeaderHeight});
  Build ground = header.Child("Ground");
  ground.Stretch().With<engine::Image>([](engine::Image& i) {
    i.SetColor(kHeader);
    i.SetRaycastTarget(false);
  });
  // The ground is stretched over the header only, so it needs the fitter of the enclosing safe
  // node to know how far that node was moved down. Without the link a strip above the header would
  // stay unpainted.
  ground->AddComponent<SafeAreaCompensator>()->safeAreaFitter = fitter;
  Build rule = header.Child("Rule");
  rule.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 1}).Size({0, 4});
  Rounded(rule, kShadow, 0);
  // The player's rank on the left, their gems on the right.
  Build rank = header.Child("Rank");
  rank.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Size({540, 200}).Position({36, -6});
  rewards_parts::BuildUserRankView(rank.GetNode(), {540, 200});
  // The badge shows only where "show_rank" is on; the switch wakes once its targets are set.
  Build rankSwitch = header.Child("RankSwitch");
  // The component is added while its node is off, so it can't run with an empty target list. It
  // sits on a node of its own, because on the rank's node it would be switched off together with
  // the rank.
  rankSwitch->SetActive(false);
  rankSwitch->AddComponent<ActivateElementForRankLogic>()->objectsWithRank = {&rank.GetNode()};
  rankSwitch->SetActive(true);
  Build gems = header.Child("Gems");
  gems.Anchor({1, 0.5f}).Pivot({1, 0.5f}).Size({300, 110}).Position({-48, -6});
  rewards_parts::BuildMoneyCounter(gems.GetNode(), true);
  Build settings = header.Child("SettingsButton");
  // With a centred pivot the gear spans -485 to -375 from the right edge, and the gems span -348
  // to -48, which leaves a gap of 27. Widening either one means moving the other.
  settings.Anchor({1, 0.5f}).Size({110, 110}).Position({-430, -6});
  BuildGear(settings);
}

// A round button with a drawn gear: eight teeth around a ring.
void BuildGear(Build& button) {
  // A radius of 55 is half of the 110 side, so the pill is a full circle. It is also the surface
  // that takes the tap.
  Rounded(button, palette::kPill, 55)->SetRaycastTarget(true);
  button.Add<engine::Button>().Add<SettingsButton>().Add<ButtonFeedback>();
  for (int i = 0; i < 8; ++i) {
    Build tooth = button.Child("Tooth" + std::to_string(i));
    // Each tooth is a bar through the centre, not a stub on the rim. Half its length is 37 and the
    // ring's radius is 28, so 9 units stick out. The ring is made afterwards to cover the middle,
    // and the hole is painted in the pill's colour to look cut out.
    tooth.Anchor(Vec2::Half()).Size({22, 74}).Rotation(45.0f * i);
    Rounded(tooth, kInk, 6);
  }
  Build ring = button.Child("Ring");
  ring.Anchor(Vec2::Half()).Size({56, 56});
  Rounded(ring, kInk, 28);
  Build hole = button.Child("Hole");
  hole.Anchor(Vec2::Half()).Size({24, 24});
  Rounded(hole, palette::kPill, 12);
}

// A map viewport between the header and the tab bar; the list is recycled block by block.
void BuildMap(Build& panel) {
  Build map = panel.Child("Map");
  // The bottom pivot lets the offset lift the lower edge by exactly the tab bar's height. The
  // negative size then takes off both bars, so the top edge ends at the header.
  map.Anchors({0, 0}, {1, 1}).Pivot({0.5f, 0}).Size({0, -(kHeaderHeight + kTabBarHeight)}).Position({0, kTabBarHeight});
  // The mask cuts the blocks off at the viewport's edges as they scroll, and the clear image gives
  // the viewport an area without painting over the background.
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

// The calendar tab, between the header and the tab bar.
void BuildChallengePanel(Build& canvas, UIBottomOverlayScreen& overlay) {
  Build panel = canvas.Child("Challenge");
  // Same area as the map, but measured from the centre, so the shift is half the difference of the
  // two bars. With a header of 200 and a tab bar of 160 the height drops by 360 and the centre by
  // 20, leaving 160 free below and 200 above.
  panel.Anchors({0, 0}, {1, 1}).Size({0, -(kHeaderHeight + kTabBarHeight)}).Position({0, (kTabBarHeight - kHeaderHeight) * 0.5f});
  overlay.challenge = challenge_templates::BuildPanel(panel);
  // The link goes both ways: the overlay holds the panel, and the panel can call back to the
  // overlay.
  overlay.challenge->bottomOverlayScreen = &overlay;
  panel.Active(false);
}

ToggleButton* Tab(Build& bar, const char* name, const char* caption, float x) {
  Build tab = bar.Child(name);
  tab.Anchors({x, 0}, {x + 0.5f, 1});
  tab.With<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::Clear()); }).Add<engine::Button>().Add<ButtonFeedback>();
  auto* toggle = tab->AddComponent<ToggleButton>();
  toggle->image = tab->GetComponent<engine::Image>();
  Build label = tab.Child("Label");
  label.Stretch().Position({0, 14}).Add<KeepLook>();  // the tab's own style rows colour it
  toggle->label = Label(label, caption, 44, kMutedInk);
  Build dot = tab.Child("Dot");
  dot.Anchor({0.5f, 0.5f}).Size({64, 10}).Position({0, -46});
  Rounded(dot, kAccent, 5);
  toggle->dot = &dot.GetNode();
  toggle->activeFont = 48;
  toggle->activeFontColor = kInk;
  toggle->inactiveFont = 44;
  toggle->inactiveFontColor = kMutedInk;
  // The "default" row repeats the two font colours set just above, so a change to one has to be
  // made in the other as well.
  tab->AddComponent<StylesToggleButtonSelector>()->styles = {
      {"default", nullptr, kInk, nullptr, kMutedInk},
      {"dark", nullptr, palette::dark::kInk, nullptr, palette::dark::kMutedInk},
  };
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
  // Over a bottom inset (a home indicator) the bar grows; its tabs keep their height and take
  // the bar's upper part.
  auto* tabsUp = bar->AddComponent<SafeAreaRectsController>();
  // The tabs are anchored to the bar's full height and would stretch with it. Their size change is
  // the exact opposite of the bar's below, so the two cancel out. The toggles must already exist
  // here, because their transforms are taken by address.
  tabsUp->targetRects = {&overlay.collectionToggle->Transform(), &overlay.challengeToggle->Transform()};
  tabsUp->topElement = false;
  tabsUp->deltaY = kSafeBottomRise * 0.5f;
  tabsUp->changeSizeDelta = true;
  tabsUp->sizeDeltaModify = {0, kSafeBottomRise};
  auto* barUp = bar->AddComponent<SafeAreaRectsController>();
  barUp->targetRects = {&bar->Transform()};
  barUp->changeAnchorPosition = false;
  barUp->changeSizeDelta = true;
  barUp->sizeDeltaModify = {0, -kSafeBottomRise};
  // The callbacks keep this plain pointer, so the overlay has to live as long as the tab buttons
  // do. It sits on the canvas that is the bar's parent.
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
  // One group on the panel covers both the map and the tutorial layer, since both are its
  // children.
  overlay->collection_CanvasGroup = panel->AddComponent<engine::CanvasGroup>();
  BuildMap(panel);
  BuildChallengePanel(canvas, *overlay);
  BuildHeader(canvas);
  BuildTabBar(canvas, *overlay);
  // Made last so that it lies over everything, tab bar included. It is invisible and starts off;
  // while it is on, it takes the taps meant for what lies below.
  engine::Build blocker = canvas.Child("RaycastBlocker");
  blocker.Stretch().With<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::Clear()); }).Active(false);
  overlay->raycastBlocker = &blocker.GetNode();
}

void CollectionScene::Register() {
  collection_templates::Register();
  challenge_templates::Register();
  engine::Scenes::Register(std::string(kAddress), styling::Styled(&CollectionScene::Build));
}

}  // namespace plenora

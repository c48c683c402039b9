/*
 * Builds the map's reusable pieces, each by a function that fills a given root node and stores
 * pointers to its parts in a view component. Register files the builders under their names, and
 * has to run before a template is instantiated. The tutorial view is itself such a user: it
 * instantiates the level button and lays an animated hand over it.
 */
#include "scenes/collection/CollectionTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/core/Build.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ui/UIScreenTemplates.h"
#include "meta/collection/CollectionTutorialView.h"
#include "meta/collection/LevelButton.h"
#include "meta/collection/LevelsBlockView.h"
#include "meta/collection/UICompleteToUnlockScreen.h"
#include "scenes/collection/CollectionLook.h"
#include "scenes/collection/CollectionParts.h"

namespace plenora::collection_templates {
namespace {

using engine::Build;
using engine::Vec2;
using namespace collection_look;
using collection_parts::Label;
using collection_parts::Rounded;

// A white pointing hand whose fingertip is at the node's centre.
void BuildHand(Build& hand) {
  hand.Anchor(Vec2::Half()).Size({40, 40});
  // The hand points at the level; a tap on it is a tap on the level.
  hand.With<engine::CanvasGroup>([](engine::CanvasGroup& g) { g.blocksRaycasts = false; });
  Build ring = hand.Child("Ring");
  ring.Anchor(Vec2::Half()).Size({150, 150});
  Rounded(ring, kAccent.WithAlpha(0.28f), 75);
  Build figure = hand.Child("Figure");
  // The figure turns around its centre, which is also the fingertip, so the tilt does not move the
  // tip off its target.
  figure.Anchor(Vec2::Half()).Size({10, 10}).Rotation(28);
  // Both outlines are drawn before both white shapes, so no dark line shows where the finger meets
  // the palm.
  for (const bool outline : {true, false}) {
    const float grow = outline ? 10.0f : 0.0f;
    const engine::Color colour = outline ? kInk : engine::Color::White();
    Build finger = figure.Child(outline ? "FingerOutline" : "Finger");
    // The outline is 10 larger overall, 5 on each side. With a top pivot it would grow only
    // downwards, so it is raised by 5; the white fingertip stays at 0 while the outline's edge is
    // at 5.
    finger.Anchor(Vec2::Half()).Pivot({0.5f, 1}).Size({58 + grow, 150 + grow}).Position({0, grow * 0.5f});
    Rounded(finger, colour, 29 + grow * 0.5f);
    Build palm = figure.Child(outline ? "PalmOutline" : "Palm");
    palm.Anchor(Vec2::Half()).Pivot({0.5f, 1}).Size({132 + grow, 140 + grow}).Position({30, -96 + grow * 0.5f});
    Rounded(palm, colour, 52 + grow * 0.5f);
  }
}

}  // namespace

void BuildLevelsBlock(engine::Node& root) {
  auto* view = root.AddComponent<LevelsBlockView>();
  view->levelButtonTemplate = kLevelButton;
  Build b(root);
  Build title = b.Child("Title");
  // The width is the block's less the padding on both sides, and the left pivot starts it one
  // padding in.
  title.Anchors({0, 1}, {1, 1}).Pivot({0, 1}).Size({-2 * LevelsGrid::kPadding, 110})
      .Position({LevelsGrid::kPadding, -48});
  view->titleLabel = Label(title, "", 62, kInk, false);

  Build condition = b.Child("Condition");
  condition.Anchor({1, 1}).Pivot({1, 1}).Size({250, 84}).Position({-LevelsGrid::kPadding, -60});
  Rounded(condition, kCard, 42);
  // The badge is kCard, so the same colour makes the lock's openings look see-through.
  collection_parts::Lock(condition.GetNode(), 30, kMutedInk, kCard, {-76, 0});
  Build count = condition.Child("Count");
  // Shifted right to leave room for the lock on the left.
  count.Stretch().Position({24, 0});
  view->conditionLabel = Label(count, "", 40, kInk);
  view->conditionRoot = &condition.GetNode();

  Build buttons = b.Child("Buttons");
  // Full width but no height: the node serves as an origin below the block's header for the
  // buttons placed under it.
  buttons.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0}).Position({0, -LevelsGrid::kHeaderHeight});
  view->levelButtonsRoot = &buttons.GetNode();
}

void BuildTutorialView(engine::Node& root) {
  Build b(root);
  b.Stretch();
  auto* view = root.AddComponent<CollectionTutorialView>();
  // Instantiated before the hand so that the hand lies on top. If this gives null, levelButton is
  // left unset and the hand is still built.
  engine::Node* copy = engine::Templates::Instantiate(kLevelButton, &root);
  if (copy) view->levelButton = copy->GetComponent<LevelButton>();
  Build hand = b.Child("Hand");
  BuildHand(hand);
  auto* animator = hand->AddComponent<engine::Animator>();
  // The end event is a plain string, so the compiler will not notice if its receiver uses another
  // name.
  animator->Clip("Show").Add(engine::clips::ScalePop(0.35f, 1.15f, 0.0f)).OnEnd("Animator_OnShown");
  // One round presses to 0.82, springs back to full size and rests: 0.28 + 0.32 + 0.5 = 1.1 in
  // all.
  animator->Clip("Tap")
      .Add(engine::clips::Scale({0.82f, 0.82f}, 0.28f, engine::Ease::InOutQuad, Vec2{1, 1}))
      .Then(engine::clips::Scale({1, 1}, 0.32f, engine::Ease::OutBack))
      .Then(engine::clips::Wait(0.5f))
      .Loop(-1);
  // At zero scale the hand stays invisible until Show pops it up.
  hand->Transform().SetLocalScale({0, 0});
  view->Hand = animator;
}

void Register() {
  engine::Templates::Register(kLevelButton, &BuildLevelButton);
  engine::Templates::Register(kLevelsBlock, &BuildLevelsBlock);
  engine::Templates::Register(kTutorialView, &BuildTutorialView);
  // The notice is a screen, so it is filed with its class in the screen registry.
  UIScreenTemplates::Register<UICompleteToUnlockScreen>(kCompleteToUnlock, &BuildCompleteToUnlock);
}

}  // namespace plenora::collection_templates

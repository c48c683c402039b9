/*
 * Builds three tutorial pieces and registers them by address: a speech bubble, a pointing hand and
 * a full-screen dimmer. The hand's figure, clips and component are put together in one helper,
 * used both for the hand that stands alone and for the smaller one inside the bubble. Bubble and
 * hand start out of sight and carry "Show" and "Hide" clips that end by raising an event. They let
 * touches pass to what lies below, while the dimmer is there to stop them.
 */
#include "scenes/tutorials/TutorialTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/core/Build.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClips.h"
#include "scenes/gameplay/GameplayLook.h"
#include "scenes/ui/Shapes.h"
#include "tutorials/view/TutorialHand.h"
#include "tutorials/view/TutorialMessage.h"
#include "scenes/ui/Styling.h"

namespace plenora::tutorial_templates {
namespace {

using engine::Build;
using engine::Vec2;
namespace clips = engine::clips;
namespace look = gameplay_look;

constexpr float kBubbleRadius = 44.0f;
// A demonstrated drag crosses a third of the board in about a second.
constexpr float kHandSpeed = 650.0f;

// A white hand with a dark outline whose fingertip is at the node's pivot.
void BuildHandFigure(Build& hand) {
  Build ring = hand.Child("Ring");
  ring.Anchor(Vec2::Half()).Size({120, 120});
  shapes::Rounded(ring, look::kSelected.WithAlpha(0.25f), 60);
  Build figure = hand.Child("Figure");
  figure.Anchor(Vec2::Half()).Size({10, 10}).Rotation(24);
  // Both outline parts are built before both white parts, so finger and palm merge into one white
  // figure. Drawing each part with its own outline in turn would leave a dark line across the
  // hand.
  for (const bool outline : {true, false}) {
    const float grow = outline ? 10.0f : 0.0f;
    const engine::Color colour = outline ? look::kInk : engine::Color::White();
    Build finger = figure.Child(outline ? "FingerOutline" : "Finger");
    // The pivot is at the top, so the white fingertip lies exactly on the hand's centre. The
    // outline is 10 larger and raised by 5, which gives an even border of 5 on every side: 60 x
    // 140 from y = 5 down to -135, around 50 x 130 from 0 down to -130.
    finger.Anchor(Vec2::Half()).Pivot({0.5f, 1}).Size({50 + grow, 130 + grow}).Position({0, grow * 0.5f});
    shapes::Rounded(finger, colour, 25 + grow * 0.5f);
    Build palm = figure.Child(outline ? "PalmOutline" : "Palm");
    palm.Anchor(Vec2::Half()).Pivot({0.5f, 1}).Size({116 + grow, 124 + grow}).Position({26, -84 + grow * 0.5f});
    shapes::Rounded(palm, colour, 46 + grow * 0.5f);
  }
}

// The pointing clips loop without end and so raise no end event; "Show" and "Hide" run once and
// do. One turn of "Tap" lasts 0.25 + 0.3 + 0.45 = 1 second.
void DeclareHandClips(engine::Animator& animator) {
  animator.Clip("Show").Add(clips::ScalePop(0.3f, 1.12f, 0.0f)).OnEnd("Animator_OnShown");
  animator.Clip("Hide").Add(clips::Scale({0, 0}, 0.22f, engine::Ease::InQuad)).OnEnd("Animator_OnHidden");
  animator.Clip("Tap")
      .Add(clips::Scale({0.8f, 0.8f}, 0.25f, engine::Ease::InOutQuad, Vec2{1, 1}))
      .Then(clips::Scale({1, 1}, 0.3f, engine::Ease::OutBack))
      .Then(clips::Wait(0.45f))
      .Loop(-1);
  animator.Clip("DoubleTap")
      .Add(clips::Scale({0.8f, 0.8f}, 0.12f, engine::Ease::InOutQuad, Vec2{1, 1}))
      .Then(clips::Scale({1, 1}, 0.12f))
      .Then(clips::Scale({0.8f, 0.8f}, 0.12f, engine::Ease::InOutQuad))
      .Then(clips::Scale({1, 1}, 0.16f, engine::Ease::OutBack))
      .Then(clips::Wait(0.6f))
      .Loop(-1);
  // Fingers spreading (in) or closing (out), shown as the hand growing or shrinking.
  animator.Clip("ZoomIn")
      .Add(clips::Scale({0.85f, 0.85f}, 0.1f, engine::Ease::OutQuad, Vec2{1, 1}))
      .Then(clips::Scale({1.2f, 1.2f}, 0.6f, engine::Ease::InOutSine))
      .Then(clips::Wait(0.3f))
      .Loop(-1);
  // Mirrors "ZoomIn": a quick 0.1 second step to the large size, then the slow shrink that shows
  // the gesture, then a pause before the next turn.
  animator.Clip("ZoomOut")
      .Add(clips::Scale({1.2f, 1.2f}, 0.1f, engine::Ease::OutQuad, Vec2{1, 1}))
      .Then(clips::Scale({0.85f, 0.85f}, 0.6f, engine::Ease::InOutSine))
      .Then(clips::Wait(0.3f))
      .Loop(-1);
}

// Leaves anchor and resting scale to the caller: BuildHand sets the scale to 0, BuildMessage to
// 0.7.
TutorialHand* MakeHand(Build& hand) {
  hand.Size({40, 40});
  // A hand points at things; a touch on it is a touch on what lies below.
  hand.With<engine::CanvasGroup>([](engine::CanvasGroup& g) { g.blocksRaycasts = false; });
  BuildHandFigure(hand);
  DeclareHandClips(*hand->AddComponent<engine::Animator>());
  auto* component = hand->AddComponent<TutorialHand>();
  component->movementSpeed = kHandSpeed;
  return component;
}

void BuildHand(engine::Node& root) {
  Build hand(root);
  hand.Anchor(Vec2::Half());
  MakeHand(hand);
  hand.Scale(0.0f);  // hidden until shown
}

// A white bubble in the top bar, between the return button and the screen's edge, so that it
// hides nothing of a full-size board; its hand (off unless enabled) fills the lower half.
void BuildMessage(engine::Node& root) {
  Build bubble(root);
  bubble.Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size({680, 196}).Position({0, -16});
  bubble.With<engine::CanvasGroup>([](engine::CanvasGroup& g) { g.blocksRaycasts = false; });
  Build shadow = bubble.Child("Shadow");
  // On a stretched node the size is added to the parent's, so the shadow is 8 larger, 4 on each
  // side. Its corner radius grows by the same 4 to stay parallel to the card's.
  shadow.Stretch().Size({8, 8}).Position({0, -8});
  shapes::Rounded(shadow, look::kInk.WithAlpha(0.12f), kBubbleRadius + 4);
  Build card = bubble.Child("Card");
  card.Stretch();
  engine::Image* image = shapes::Rounded(card, engine::Color::White(), kBubbleRadius);
  auto* message = bubble->AddComponent<TutorialMessage>();
  // The component gets the card's image and the radius it was drawn with; both use kBubbleRadius,
  // so they cannot drift apart.
  message->image = image;
  message->backgroundCornerRadius = kBubbleRadius;
  bubble.Child("Label", [&](Build& l) {
    // Negative sizes are margins: 30 at the left and right and 15 above and below, which leaves
    // 620 x 166 for the text in the 680 x 196 bubble.
    l.Stretch().Size({-60, -30}).With<engine::Text>([&](engine::Text& t) {
      t.SetFontSize(42.0f);
      t.SetColor(look::kInk);
      t.SetAlignment(engine::Text::HorizontalAlign::Center, engine::Text::VerticalAlign::Middle);
      t.SetWordWrap(true);
      t.SetRaycastTarget(false);
      message->label = &t;
    });
  });
  bubble.Child("Hand", [&](Build& h) {
    // A quarter of the way up the bubble, 49 units above its lower edge.
    h.Anchor({0.5f, 0.25f});
    message->hand = MakeHand(h);
    h.Scale(0.7f);
  });
  auto* animator = bubble->AddComponent<engine::Animator>();
  animator->Clip("Show")
      .Add(clips::ScalePop(0.3f, 1.05f, 0.6f))
      .Add(clips::Fade(1.0f, 0.2f, engine::Ease::OutQuad, 0.0f))
      .OnEnd("Animator_OnShown");
  animator->Clip("Hide")
      .Add(clips::Scale({0.9f, 0.9f}, 0.2f, engine::Ease::InQuad))
      .Add(clips::Fade(0.0f, 0.2f))
      .OnEnd("Animator_OnHidden");
  // The bubble rests at the same scale 0.6 and alpha 0 that the "Show" clip is given, so it is
  // invisible before the clip plays and should not jump when it starts. Change these values
  // together.
  bubble.Scale(0.6f);
  // The group was added at the top of this function, so the lookup finds it.
  bubble->GetComponent<engine::CanvasGroup>()->alpha = 0.0f;
}

// Dims everything and catches the touches that would reach it.
void BuildHardBackground(engine::Node& root) {
  Build b(root);
  b.Stretch().With<engine::Image>([](engine::Image& i) { i.SetColor(look::kInk.WithAlpha(0.55f)); });
}

}  // namespace

void Register() {
  // Only the bubble goes through styling::Styled; the hand and the dimmer are registered with the
  // colours they are built in.
  engine::Templates::Register(kMessage, styling::Styled(&BuildMessage));
  engine::Templates::Register(kHand, &BuildHand);
  engine::Templates::Register(kHardBackground, &BuildHardBackground);
}

}  // namespace plenora::tutorial_templates

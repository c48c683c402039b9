/*
 * Builds the small pieces that the map and the calendar share: a tappable card, a text label, a
 * padlock and an animated pointing hand. Each is composed of plain rounded shapes or text on
 * nodes, with no picture assets. Children added later cover earlier ones, and the card's shadow,
 * the padlock and the hand's outline all depend on that order.
 */
#include "scenes/collection/CollectionParts.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "scenes/collection/CollectionLook.h"
#include "engine/ui/Text.h"
#include "services/audio/ButtonFeedback.h"

namespace plenora::collection_parts {

using engine::Build;
using namespace collection_look;

// The shadow is as large as the face but 10 lower, so only a strip shows below. Call this before
// adding other content, or the face will cover it. The button sits on the card's own node, while
// the face takes the touches and serves as its target graphic.
engine::Button* CardButton(Build& b) {
  Build shadow = b.Child("Shadow");
  shadow.Stretch().Position({0, -10});
  Rounded(shadow, kShadow, kCardRadius);
  Build face = b.Child("Face");
  face.Stretch();
  Rounded(face, kCard, kCardRadius)->SetRaycastTarget(true);
  auto* button = b->AddComponent<engine::Button>();
  b->AddComponent<ButtonFeedback>();
  button->SetTargetGraphic(face->GetComponent<engine::Image>());
  return button;
}

engine::Text* Label(Build& b, const std::string& text, float fontSize, engine::Color color, bool centred) {
  engine::Text* label = nullptr;
  b.With<engine::Text>([&](engine::Text& t) {
    t.SetText(text);
    t.SetFontSize(fontSize);
    t.SetColor(color);
    t.SetAlignment(centred ? engine::Text::HorizontalAlign::Center : engine::Text::HorizontalAlign::Left,
                   engine::Text::VerticalAlign::Middle);
    t.SetWordWrap(false);
    t.SetRaycastTarget(false);
    // The pointer is taken out of the callback, so this relies on With running it before
    // returning.
    label = &t;
  });
  return label;
}

void Lock(engine::Node& parent, float size, engine::Color color, engine::Color hole, engine::Vec2 position) {
  Build lock(parent, "Lock");
  lock.Anchor(engine::Vec2::Half()).Size({size, size * 1.25f}).Position(position);
  // The shackle: a ring drawn as a rounded bar with the background colour inside it.
  Build shackle = lock.Child("Shackle");
  shackle.Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size({size * 0.7f, size * 0.8f});
  Rounded(shackle, color, size * 0.35f);
  Build inner = shackle.Child("Inner");
  // The inset gives the ring an even thickness of 0.16 of the size: for 80, the sides are (56 -
  // 30.4) / 2 = 12.8 and the top is 12.8. The open lower end is hidden by the body, added later.
  // The hole is painted, not cut, so its colour must match what lies behind the lock.
  inner.Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size({size * 0.38f, size * 0.6f}).Position({0, -size * 0.16f});
  Rounded(inner, hole, size * 0.19f);
  Build body = lock.Child("Body");
  body.Anchor({0.5f, 0}).Pivot({0.5f, 0}).Size({size, size * 0.78f});
  Rounded(body, color, size * 0.18f);
  Build keyhole = body.Child("Keyhole");
  keyhole.Anchor(engine::Vec2::Half()).Size({size * 0.16f, size * 0.3f});
  Rounded(keyhole, hole, size * 0.08f);
}

// A white pointing hand whose fingertip is at the node's centre.
engine::Animator* Hand(Build& hand) {
  hand.Anchor(engine::Vec2::Half()).Size({40, 40});
  // The hand points at the level; a tap on it is a tap on the level.
  hand.With<engine::CanvasGroup>([](engine::CanvasGroup& g) { g.blocksRaycasts = false; });
  Build ring = hand.Child("Ring");
  ring.Anchor(engine::Vec2::Half()).Size({150, 150});
  Rounded(ring, kAccent.WithAlpha(0.28f), 75);
  Build figure = hand.Child("Figure");
  figure.Anchor(engine::Vec2::Half()).Size({10, 10}).Rotation(28);
  // Both outlines are made before both white shapes, so finger and palm merge into one figure with
  // no dark line between them.
  for (const bool outline : {true, false}) {
    const float grow = outline ? 10.0f : 0.0f;
    const engine::Color colour = outline ? kInk : engine::Color::White();
    Build finger = figure.Child(outline ? "FingerOutline" : "Finger");
    // The pivot is at the top, so the finger hangs from the point the figure rotates about and the
    // tip stays put. The outline is 10 larger and raised by 5, which leaves a rim of 5 on every
    // side.
    finger.Anchor(engine::Vec2::Half()).Pivot({0.5f, 1}).Size({58 + grow, 150 + grow}).Position({0, grow * 0.5f});
    Rounded(finger, colour, 29 + grow * 0.5f);
    Build palm = figure.Child(outline ? "PalmOutline" : "Palm");
    palm.Anchor(engine::Vec2::Half()).Pivot({0.5f, 1}).Size({132 + grow, 140 + grow}).Position({30, -96 + grow * 0.5f});
    Rounded(palm, colour, 52 + grow * 0.5f);
  }
  auto* animator = hand->AddComponent<engine::Animator>();
  animator->Clip("Show").Add(engine::clips::ScalePop(0.35f, 1.15f, 0.0f)).OnEnd("Animator_OnShown");
  animator->Clip("Tap")
      .Add(engine::clips::Scale({0.82f, 0.82f}, 0.28f, engine::Ease::InOutQuad, engine::Vec2{1, 1}))
      .Then(engine::clips::Scale({1, 1}, 0.32f, engine::Ease::OutBack))
      .Then(engine::clips::Wait(0.5f))
      .Loop(-1);
  // At scale zero the hand is invisible, even on an active node, until a clip such as Show scales
  // it up.
  hand->Transform().SetLocalScale({0, 0});
  return animator;
}

}  // namespace plenora::collection_parts

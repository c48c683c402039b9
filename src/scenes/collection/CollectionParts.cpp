/*
 * Draws the labels and the padlock used across the map from text and rounded rectangles alone.
 * Label adds a text component and returns it so the caller can change it later; Lock stacks its
 * shapes back to front.
 */
#include "scenes/collection/CollectionParts.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace plenora::collection_parts {

using engine::Build;

engine::Text* Label(Build& b, const std::string& text, float fontSize, engine::Color color, bool centred) {
  engine::Text* label = nullptr;
  b.With<engine::Text>([&](engine::Text& t) {
    t.SetText(text);
    t.SetFontSize(fontSize);
    t.SetColor(color);
    t.SetAlignment(centred ? engine::Text::HorizontalAlign::Center : engine::Text::HorizontalAlign::Left,
                   engine::Text::VerticalAlign::Middle);
    t.SetWordWrap(false);
    // Lets a touch reach whatever the label sits on, such as a tab's button.
    t.SetRaycastTarget(false);
    label = &t;
  });
  return label;
}

void Lock(engine::Node& parent, float size, engine::Color color, engine::Color hole, engine::Vec2 position) {
  Build lock(parent, "Lock");
  // The shackle hangs 0.8 of size from the top and the body rises 0.78 from the bottom. Their sum
  // exceeds the height of 1.25, so the body covers the shackle's lower end.
  lock.Anchor(engine::Vec2::Half()).Size({size, size * 1.25f}).Position(position);
  // The shackle: a ring drawn as a rounded bar with the background colour inside it.
  Build shackle = lock.Child("Shackle");
  shackle.Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size({size * 0.7f, size * 0.8f});
  Rounded(shackle, color, size * 0.35f);
  Build inner = shackle.Child("Inner");
  inner.Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size({size * 0.38f, size * 0.6f}).Position({0, -size * 0.16f});
  // The opening is painted, not cut, so `hole` has to match the colour behind the lock.
  Rounded(inner, hole, size * 0.19f);
  Build body = lock.Child("Body");
  body.Anchor({0.5f, 0}).Pivot({0.5f, 0}).Size({size, size * 0.78f});
  Rounded(body, color, size * 0.18f);
  Build keyhole = body.Child("Keyhole");
  keyhole.Anchor(engine::Vec2::Half()).Size({size * 0.16f, size * 0.3f});
  Rounded(keyhole, hole, size * 0.08f);
}

}  // namespace plenora::collection_parts

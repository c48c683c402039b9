/*
 * Builds the pieces a pop-up template puts together under the nodes it passes in. BigButton makes
 * its caption with Label, and ShowHideAnimator animates the node that Card names "Panel", so that
 * name has to stay the same in both. The functions keep no state of their own; most hand back the
 * new part so that the caller can wire it up or add children to it.
 */
#include "scenes/ui/PopupParts.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/ui/UiClips.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/ui/UIPalette.h"
#include "services/audio/ButtonFeedback.h"

namespace plenora::popup_parts {

using engine::Build;

void Canvas(engine::Node& root, float depth) {
  Build(root).With<engine::Canvas>([depth](engine::Canvas& c) { c.SetCameraDepth(depth); });
}

engine::Button* Backdrop(engine::Node& parent) {
  engine::Button* button = nullptr;
  Build(parent, "Backdrop")
      .Stretch()
      .With<engine::Image>([](engine::Image& i) { i.SetColor(ui_palette::kDim); })
      .With<engine::Button>([](engine::Button& b) { b.pressedTint = engine::Color::White(); })
      .Ref(button);
  return button;
}

engine::Node& Card(engine::Node& parent, engine::Vec2 size) {
  Build card(parent, "Panel");
  card.Anchor(engine::Vec2::Half()).Size(size);
  // A soft shadow a little lower, then the face; the content goes above both.
  for (const bool shadow : {true, false}) {
    // Both layers stretch over the whole card, so the shadow has the size of the face and shows as
    // a strip 12 units high below it.
    Build(card.GetNode(), shadow ? "Shadow" : "Face")
        .Stretch()
        .Position({0, shadow ? -12.0f : 0.0f})
        .With<engine::Image>([shadow](engine::Image& i) {
          i.SetColor(shadow ? engine::Color{0.10f, 0.12f, 0.16f, 0.12f} : ui_palette::kCard);
          i.SetLook(engine::Image::Look::Rounded);
          i.SetCornerRadius(ui_palette::kCardRadius);
        });
  }
  return card.GetNode();
}

engine::Text* Label(engine::Node& parent, const std::string& name, const std::string& text, float fontSize,
                    engine::Color color, engine::Vec2 size, engine::Vec2 position) {
  engine::Text* label = nullptr;
  Build(parent, name)
      .Anchor(engine::Vec2::Half())
      .Size(size)
      .Position(position)
      .With<engine::Text>([&](engine::Text& t) {
        t.SetText(text);
        t.SetFontSize(fontSize);
        t.SetColor(color);
        t.SetAlignment(engine::Text::HorizontalAlign::Center, engine::Text::VerticalAlign::Middle);
        // A caption lies over its button, so it must let touches through or it would take the taps
        // meant for the button.
        t.SetRaycastTarget(false);
      })
      .Ref(label);
  return label;
}

engine::Button* BigButton(engine::Node& parent, const std::string& name, const std::string& caption, engine::Color fill,
                          engine::Color ink, engine::Vec2 size, engine::Vec2 position) {
  engine::Button* button = nullptr;
  Build b(parent, name);
  b.Anchor(engine::Vec2::Half())
      .Size(size)
      .Position(position)
      .With<engine::Image>([fill, size](engine::Image& i) {
        i.SetColor(fill);
        i.SetLook(engine::Image::Look::Rounded);
        // Half the height rounds the short ends completely: a 370 by 120 button gets radius 60 and
        // becomes a pill, a 96 by 96 one gets 48 and becomes a circle.
        i.SetCornerRadius(size.y * 0.5f);
      })
      .Add<engine::Button>()
      .Add<ButtonFeedback>()
      .Ref(button);
  Label(b.GetNode(), "Caption", caption, 56.0f, ink, size, {0, 0});
  return button;
}

engine::Animator* ShowHideAnimator(engine::Node& root, const char* hiddenEvent) {
  auto* animator = root.AddComponent<engine::Animator>();
  animator->SetUnscaledTime(true);
  // The fade gets 0.3 * 0.8 = 0.24 seconds and the pop the full 0.3, so the card is fully visible
  // before it settles.
  animator->Clip("Show")
      .Add(engine::clips::Fade(1.0f, ui_palette::kShowSeconds * 0.8f, engine::Ease::OutQuad, 0.0f))
      .Add(engine::clips::ScalePop(ui_palette::kShowSeconds, 1.04f, 0.85f).On("Panel"))
      .OnEnd("Animator_OnShown");
  // Both parts last the same 0.22 seconds, so neither is cut off or left waiting when the end
  // event is raised.
  animator->Clip("Hide")
      .Add(engine::clips::Fade(0.0f, ui_palette::kHideSeconds, engine::Ease::InQuad))
      .Add(engine::clips::Scale({0.92f, 0.92f}, ui_palette::kHideSeconds, engine::Ease::InQuad).On("Panel"))
      .OnEnd(hiddenEvent);
  return animator;
}

}  // namespace plenora::popup_parts

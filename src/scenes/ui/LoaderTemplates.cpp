/*
 * Builds the two waiting screens, a full curtain and a light spinner. Each has a root animator
 * with a Show and a Hide clip that report their end by event name. The curtain's tiles move
 * together as one emblem, while each spinner dot has its own looping animator that the root's Show
 * clip sets off. Clips reach nodes by name, so node names and clip paths must change together.
 */
#include "scenes/ui/LoaderTemplates.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/core/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiClips.h"
#include "frame/ui/screens/UIBackgroundLoader.h"
#include "frame/ui/screens/UISpinner.h"
#include "scenes/ui/PopupParts.h"
#include "scenes/ui/UIPalette.h"

namespace plenora::ui_templates {
namespace {

using engine::Build;
using namespace ui_palette;

void Tile(engine::Node& parent, const std::string& name, engine::Color color, engine::Vec2 position, float rotation) {
  Build(parent, name)
      .Anchor(engine::Vec2::Half())
      .Size({110, 110})
      .Position(position)
      .Rotation(rotation)
      .With<engine::Image>([color](engine::Image& i) {
        i.SetColor(color);
        i.SetLook(engine::Image::Look::Rounded);
        i.SetCornerRadius(24);
        i.SetRaycastTarget(false);
      });
}

}  // namespace

void BuildBackgroundLoader(engine::Node& root) {
  popup_parts::Canvas(root, 0);
  auto* loader = root.AddComponent<UIBackgroundLoader>();
  Build(root, "Curtain").Stretch().With<engine::Image>([](engine::Image& i) { i.SetColor(kCurtain); });
  Build emblem(root, "Emblem");
  // Turned by 45 degrees, the 110 tiles stand on a corner. The rounding cuts their diagonal from
  // about 156 to about 136, so centres 140 apart leave a narrow gap between them.
  emblem.Anchor(engine::Vec2::Half()).Size({420, 160});
  Tile(emblem.GetNode(), "A", kTriangleA, {-140, 0}, 45);
  Tile(emblem.GetNode(), "B", kTriangleB, {0, 0}, 45);
  Tile(emblem.GetNode(), "C", kTriangleC, {140, 0}, 45);

  auto* animator = root.AddComponent<engine::Animator>();
  // Unscaled time keeps the clips running even while the game's time is slowed or stopped.
  animator->SetUnscaledTime(true);
  // The fade works on the whole root and the pop on the emblem alone, so the curtain itself
  // doesn't change size.
  animator->Clip("Show")
      .Add(engine::clips::Fade(1.0f, kShowSeconds, engine::Ease::OutQuad, 0.0f))
      .Add(engine::clips::ScalePop(0.4f, 1.08f, 0.6f).On("Emblem"))
      .OnEnd("Animator_OnShowed");
  // The end events of this screen are spelled differently from the spinner's, so the strings can't
  // be swapped between the two.
  animator->Clip("Hide").Add(engine::clips::Fade(0.0f, 0.35f, engine::Ease::InOutQuad)).OnEnd("Animator_OnHided");
  loader->animator = animator;
}

void BuildSpinner(engine::Node& root) {
  popup_parts::Canvas(root, 0);
  auto* spinner = root.AddComponent<UISpinner>();
  // A plain image, not the shared Backdrop, so there is no button on it and the dim is set to its
  // own lighter alpha.
  Build(root, "Backdrop").Stretch().With<engine::Image>([](engine::Image& i) { i.SetColor(kDim.WithAlpha(0.25f)); });
  engine::Node& card = popup_parts::Card(root, {300, 300});
  Build dots(card, "Dots");
  dots.Anchor(engine::Vec2::Half()).Size({240, 80});
  const engine::Color colours[] = {kTriangleA, kTriangleB, kTriangleC};
  for (int i = 0; i < 3; ++i) {
    // These names are looked up again when Show starts the pulses, so both places must build them
    // alike.
    const std::string name = "Dot" + std::to_string(i);
    Build dot(dots.GetNode(), name);
    dot.Anchor(engine::Vec2::Half()).Size({56, 56}).Position({-80.0f + 80.0f * i, 0}).With<engine::Image>(
        [&](engine::Image& img) {
          img.SetColor(colours[i]);
          img.SetLook(engine::Image::Look::Rounded);
          img.SetCornerRadius(28);
        });
    // Each dot breathes on its own animator, a beat after the one before.
    auto* pulse = dot->AddComponent<engine::Animator>();
    pulse->SetUnscaledTime(true);
    // The two waits add up to 0.3 for each dot, which makes every loop exactly one second long.
    // For the last dot that is 0.3 + 0.35 + 0.35 + 0. Equal loops keep the 0.15 offset between
    // dots from drifting.
    pulse->Clip("Pulse")
        .Add(engine::clips::Wait(0.15f * i))
        .Then(engine::clips::Scale({0.6f, 0.6f}, 0.35f, engine::Ease::InOutQuad, engine::Vec2{1, 1}))
        .Then(engine::clips::Scale({1, 1}, 0.35f, engine::Ease::InOutQuad))
        .Then(engine::clips::Wait(0.3f - 0.15f * i))
        .Loop(-1);
  }

  auto* animator = root.AddComponent<engine::Animator>();
  animator->SetUnscaledTime(true);
  // The pulses are triggered from this clip, as the dots' clips are only defined above. The path
  // starts with Panel, the name Card gives its node, and a dot that isn't found is skipped.
  animator->Clip("Show")
      .Add(engine::clips::Fade(1.0f, 0.2f, engine::Ease::OutQuad, 0.0f))
      .Add(engine::clips::Call([](engine::Node& node) {
        for (int i = 0; i < 3; ++i) {
          if (auto* dot = node.Find("Panel/Dots/Dot" + std::to_string(i)))
            dot->GetComponent<engine::Animator>()->SetTrigger("Pulse");
        }
      }))
      .OnEnd("Animator_OnShown");
  animator->Clip("Hide").Add(engine::clips::Fade(0.0f, 0.2f, engine::Ease::InQuad)).OnEnd("Animator_OnHidded");
  spinner->animator = animator;
}

}  // namespace plenora::ui_templates

/*
 * Builds the vertex marker and the round button that the gameplay screen reuses, each with its
 * animator clips declared beside its nodes. The marker is registered under a name and instantiated
 * on demand, while the button builder is called directly on a node its caller has already placed.
 * Clips address child nodes by path, so node names and clip paths have to change together.
 */
#include "scenes/gameplay/GameplayTemplates.h"

#include <string>

#include "board/elements/PuzzleVertexMarker.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/core/Build.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClips.h"
#include "scenes/gameplay/GameplayLook.h"

namespace plenora {

using namespace engine;
namespace look = gameplay_look;

namespace {
// The radius is far beyond half the side of a marker, so the corners take up the whole shape and
// the result does not depend on its size.
Image* Circle(Build& b, Color colour) {
  Image* image = nullptr;
  b.With<Image>([&](Image& i) {
    i.SetLook(Image::Look::Rounded);
    i.SetCornerRadius(1000.0f);
    i.SetColor(colour);
    i.SetRaycastTarget(false);
    image = &i;
  });
  return image;
}

// Default, Selected and Incorrect each set scale, fill and label colour, so any of them can follow
// another without leaving a stale value behind. In the refused-line clip the red is reached at
// 0.08, held until 0.12 and gone by 0.37, just after the 0.35 shake ends.
void DeclareVertexClips(Animator& animator) {
  animator.Clip("Default")
      .Add(clips::Scale({1, 1}, 0.15f).On("Marker"))
      .Add(clips::Colour(look::kMarker, 0.15f).On("Marker/Fill"))
      .Add(clips::Colour(look::kInk, 0.15f).On("Marker/Label"));
  animator.Clip("Selected")
      .Add(clips::Scale({1.3f, 1.3f}, 0.15f, Ease::OutBack).On("Marker"))
      .Add(clips::Colour(look::kSelected, 0.15f).On("Marker/Fill"))
      .Add(clips::Colour(Color::White(), 0.15f).On("Marker/Label"));
  animator.Clip("Incorrect")
      .Add(clips::Scale({1, 1}, 0.15f).On("Marker"))
      .Add(clips::Colour(look::kOverfull, 0.2f).On("Marker/Fill"))
      .Add(clips::Colour(look::kWrongLine, 0.2f).On("Marker/Label"));
  // A refused line: a short shake in red, then back to rest.
  animator.Clip("IncorrectConnection")
      .Add(clips::Scale({1, 1}, 0.1f).On("Marker"))
      .Add(clips::Shake({14, 0}, 0.35f, 8).On("Marker"))
      .Add(clips::Colour(look::kWrongLine, 0.08f).On("Marker/Fill"))
      .Add(clips::Colour(look::kMarker, 0.25f, Ease::InQuad).On("Marker/Fill").At(0.12f))
      .Add(clips::Colour(Color::White(), 0.08f).On("Marker/Label"))
      .Add(clips::Colour(look::kInk, 0.25f, Ease::InQuad).On("Marker/Label").At(0.12f));
}
}  // namespace

// The disc in the ring colour lies below and a smaller fill above it, so the ring is simply the
// rim left visible. The marker component comes last because its fields need the group and labels
// created before it.
void GameplayTemplates::BuildVertexView(Node& root) {
  root.SetName("VertexView");
  Build b(root);
  b.Size({2 * look::kMarkerRadius, 2 * look::kMarkerRadius});
  auto* group = root.AddComponent<CanvasGroup>();
  // Markers let touches through, so they reach the board's input layer instead.
  group->blocksRaycasts = false;
  Text* label = nullptr;
  Text* debug = nullptr;
  b.Child("Marker", [&](Build& marker) {
    marker.Stretch();
    Circle(marker, look::kMarkerRing);
    marker.Child("Fill", [&](Build& fill) {
      // The inset of 3 is the ring's width. It and the font size of 30 repeat the values in
      // MarkerLook, and they must stay equal or a marker would change its look when it passes
      // between the batch and this view.
      fill.Stretch(3.0f);
      Circle(fill, look::kMarker);
    });
    marker.Child("Label", [&](Build& l) {
      l.Stretch().With<Text>([&](Text& t) {
        t.SetFontSize(30.0f);
        t.SetColor(look::kInk);
        t.SetAlignment(Text::HorizontalAlign::Center, Text::VerticalAlign::Middle);
        t.SetWordWrap(false);
        t.SetMarkup(false);
        t.SetRaycastTarget(false);
        label = &t;
      });
    });
  });
  b.Child("Debug", [&](Build& d) {
    // Anchored at the marker's bottom edge by its own top edge, so the text hangs below the
    // marker. It starts hidden.
    d.Anchor({0.5f, 0}).Pivot({0.5f, 1}).Size({120, 30}).Active(false).With<Text>([&](Text& t) {
      t.SetFontSize(20.0f);
      t.SetColor(look::kWrongLine);
      t.SetAlignment(Text::HorizontalAlign::Center, Text::VerticalAlign::Top);
      t.SetRaycastTarget(false);
      debug = &t;
    });
  });
  auto* animator = root.AddComponent<Animator>();
  DeclareVertexClips(*animator);
  auto* marker = root.AddComponent<PuzzleVertexMarker>();
  marker->group = group;
  marker->connectionsLeftLabel = label;
  marker->debugLabel = debug;
}

// Sets the size but not the position, which belongs to the caller. The image stays the touch
// target and the label does not, so the whole disc reacts. Callers may recolour the image
// afterwards, as the hint button does.
void GameplayTemplates::BuildRoundButton(Node& node, std::string_view label, float fontSize) {
  Build b(node);
  b.Size({look::kButtonSize, look::kButtonSize});
  b.With<Image>([](Image& i) {
    i.SetLook(Image::Look::Rounded);
    i.SetCornerRadius(1000.0f);
    i.SetColor(look::kButton);
  });
  b.Add<Button>();
  b.Child("Label", [&](Build& l) {
    l.Stretch().With<Text>([&](Text& t) {
      t.SetText(std::string(label));
      t.SetFontSize(fontSize);
      t.SetColor(look::kButtonInk);
      t.SetAlignment(Text::HorizontalAlign::Center, Text::VerticalAlign::Middle);
      t.SetWordWrap(false);
      t.SetRaycastTarget(false);
    });
  });
  // Every round button gets these clips, so a caller that needs further animation should put it on
  // another node, as the hint count does.
  auto* animator = node.AddComponent<Animator>();
  animator->Clip("Show").Add(clips::ScalePop(0.3f)).OnEnd("Animator_OnShown");
  animator->Clip("Default").Add(clips::Scale({1, 1}, 0.15f));
  animator->Clip("Highlight").Add(clips::Scale({1.15f, 1.15f}, 0.35f, Ease::InOutSine)).Loop(-1, LoopType::Yoyo);
}

void GameplayTemplates::Register() {
  Templates::Register(std::string(kVertexView), &GameplayTemplates::BuildVertexView);
}

}  // namespace plenora

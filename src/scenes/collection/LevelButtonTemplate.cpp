/*
 * Builds one level button of the map: a tappable card with stacked layers for each state a level
 * can be in. All the layers are made up front, and LevelButton gets a pointer to each root so that
 * it can switch them without building anything. The order of the layers matters: the mat lies
 * under the placeholder and the icon, the locked veil covers those, and the number comes above the
 * veil.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "board/icons/UIPuzzleIconRenderer.h"
#include "engine/core/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/collection/LevelButton.h"
#include "scenes/collection/CollectionLook.h"
#include "scenes/collection/CollectionParts.h"
#include "scenes/collection/CollectionTemplates.h"
#include "scenes/ui/UIPalette.h"

namespace plenora::collection_templates {
namespace {

using engine::Build;
using engine::Vec2;
using namespace collection_look;
using collection_parts::Label;
using collection_parts::Rounded;

// A picture not yet played: three numbered dots and the lines still to draw, faint and still,
// so that it reads as a puzzle waiting rather than a picture loading.
void Placeholder(Build& incomplete) {
  Build well = incomplete.Child("Well");
  // The same inset and radius as the mat in BuildLevelButton, so the placeholder covers it
  // exactly. Change the two together.
  well.Stretch(28);
  Rounded(well, kPlaceholder, kCardRadius - 16);
  const Vec2 corners[] = {{-100, -62}, {100, -62}, {0, 112}};
  const engine::Color ink = kMutedInk.WithAlpha(0.30f);
  for (int i = 0; i < 3; ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % 3];
    const Vec2 d = b - a;
    Build line = well.Child("Line" + std::to_string(i));
    // A line is a bar centred between its two dots, as long as their distance and turned to their
    // angle. From (100, -62) to (0, 112) the step is (-100, 174), giving a length of about 201, a
    // centre of (50, 25) and a turn of about 120 degrees.
    line.Anchor(Vec2::Half()).Size({std::hypot(d.x, d.y), 8}).Position((a + b) * 0.5f)
        .Rotation(std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>);
    Rounded(line, ink, 4);
  }
  // A second loop, so that every dot lies over every line. The opaque disc hides the line ends,
  // which would otherwise show through the faint ink on top.
  for (int i = 0; i < 3; ++i) {
    Build dot = well.Child("Dot" + std::to_string(i));
    dot.Anchor(Vec2::Half()).Size({48, 48}).Position(corners[i]);
    Rounded(dot, kCard, 24);
    Build ring = dot.Child("Ring");
    ring.Stretch(6);
    Rounded(ring, ink, 18);
  }
}

// A pill at the top-right corner.
engine::Node& Tag(Build& parent, const char* name, const char* text, engine::Color fill) {
  // Both tags use this one spot, so they would cover each other if shown together.
  Build tag = parent.Child(name);
  tag.Anchor({1, 1}).Pivot({1, 1}).Size({96, 64}).Position({-22, -22});
  Rounded(tag, fill, 32);
  Build caption = tag.Child("Caption");
  caption.Stretch();
  Label(caption, text, 32, engine::Color::White());
  return tag.GetNode();
}

}  // namespace

void BuildLevelButton(engine::Node& root) {
  Build b(root);
  b.Size({460, 460});
  auto* button = root.AddComponent<LevelButton>();
  button->button = collection_parts::CardButton(b);

  // Everything except the card goes under this node, so the contents can be handled as one while
  // the card stays.
  Build content = b.Child("Content");
  content.Stretch();
  button->contentRoot = &content.GetNode();
  // Under the picture, so that its white parts (a sail, a cap's spots) still show on the card.
  Build mat = content.Child("Mat");
  mat.Stretch(28);
  Rounded(mat, kPictureMat, kCardRadius - 16);
  Build incomplete = content.Child("Incomplete");
  incomplete.Stretch();
  Placeholder(incomplete);
  button->incompleteRoot = &incomplete.GetNode();
  Build icon = content.Child("Icon");
  // The picture is 380 wide on a mat of 404, which leaves a rim of 12 all round.
  icon.Stretch(40);
  button->iconRenderer = icon->AddComponent<UIPuzzleIconRenderer>();

  // Shared by the open badge, the closed badge and the number, which must stay on one another.
  const Vec2 badgeAt{30, 30};
  Build open = content.Child("Open");
  open.Stretch();
  Build openBadge = open.Child("Badge");
  openBadge.Anchor({0, 0}).Pivot({0, 0}).Size({84, 84}).Position(badgeAt);
  Rounded(openBadge, kAccent, 42);
  button->openRoot = &open.GetNode();

  Build closed = content.Child("Closed");
  closed.Stretch();
  Build veil = closed.Child("Veil");
  veil.Stretch();
  Rounded(veil, kLockedVeil, kCardRadius);
  // The hole is given the veil's colour, so that it looks cut through the padlock.
  collection_parts::Lock(closed.GetNode(), 96, kLockInk, kLockedVeil, {0, 20});
  Build closedBadge = closed.Child("Badge");
  closedBadge.Anchor({0, 0}).Pivot({0, 0}).Size({84, 84}).Position(badgeAt);
  Rounded(closedBadge, kLockInk, 42);
  button->closedRoot = &closed.GetNode();

  Build number = content.Child("Number");
  // Kept outside the open and closed roots, so one label serves both states and stays visible
  // whichever badge is under it.
  number.Anchor({0, 0}).Pivot({0, 0}).Size({84, 84}).Position(badgeAt);
  button->numberLabel = Label(number, "", 40, engine::Color::White());

  Build resume = content.Child("继续");
  resume.Anchor({1, 0}).Pivot({1, 0}).Size({220, 72}).Position({-26, 36});
  Rounded(resume, kInk.WithAlpha(0.85f), 36);
  Build resumeText = resume.Child("Caption");
  resumeText.Stretch();
  Label(resumeText, "继续", 34, engine::Color::White());
  button->continueLabel = &resume.GetNode();

  button->videoIconRoot = &Tag(content, "Video", "\xE2\x96\xB6", kVideo);
  button->premiumIconRoot = &Tag(content, "Premium", "\xE2\x98\x85", kGold);
  button->defaultColor = engine::Color::White();
  // The number of a video level stays white on its blue badge: the video tag tells it apart.
  button->videoColor = engine::Color::White();
}

}  // namespace plenora::collection_templates

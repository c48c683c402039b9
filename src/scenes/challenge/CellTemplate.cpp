/*
 * Builds the node trees of a calendar day cell and of a month block, and hands their nodes to the
 * components that drive them. BuildCell adds the cell component first, then runs helpers for the
 * card, pictures, marks and buttons, which store pointers to what they make in its fields. Parts
 * for different states of a day are built together, some in the same place, and choosing among
 * them is left to the component. Later children draw over earlier ones, so the order of the calls
 * is also the layering.
 */
#include "board/icons/UIPuzzleIconRenderer.h"
#include "engine/core/Build.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/challenge/UIChallengeCell.h"
#include "meta/challenge/UIChallengeCellTimer.h"
#include "meta/challenge/UIChallengeCells.h"
#include "meta/challenge/UIChallengeCellsHeader.h"
#include "scenes/challenge/ChallengeLook.h"
#include "scenes/challenge/ChallengeTemplates.h"
#include "scenes/collection/CollectionLook.h"
#include "scenes/collection/CollectionParts.h"
#include "scenes/complete/RewardIcons.h"
#include "scenes/rewards/FacetShape.h"
#include "services/audio/ButtonFeedback.h"

namespace plenora::challenge_templates {
namespace {

using engine::Build;
using engine::Vec2;
using namespace collection_look;
using namespace challenge_look;
using collection_parts::Label;
using collection_parts::Rounded;

// The pill sits 30 above the bottom centre of its parent, with a radius of half its height, so a
// height of 96 gives round ends of 48. Rounded has to run before SetTargetGraphic, which looks up
// the Image that Rounded puts on the node.
engine::Button* PillButton(Build& parent, const char* name, Vec2 size, engine::Color fill) {
  Build pill = parent.Child(name);
  pill.Anchor({0.5f, 0}).Pivot({0.5f, 0}).Size(size).Position({0, 30});
  Rounded(pill, fill, size.y * 0.5f)->SetRaycastTarget(true);
  auto* button = pill->AddComponent<engine::Button>();
  pill.Add<ButtonFeedback>();
  button->SetTargetGraphic(pill->GetComponent<engine::Image>());
  return button;
}

void Pictures(Build& b, UIChallengeCell& cell) {
  Build unfinished = b.Child("Unfinished");
  unfinished.Stretch();
  Build well = unfinished.Child("Well");
  well.Stretch(24);
  Rounded(well, kPlaceholder, kCardRadius - 16);
  Build faint = unfinished.Child("Picture");
  faint.Stretch(64);
  cell.uncomplitedPicture = faint->AddComponent<UIPuzzleIconRenderer>();
  cell.uncomplitedPicture->SetColor(kFaintPicture);
  cell.uncomplitedPicture->SetRaycastTarget(false);
  // The cell gets the group node, not the renderer, so switching it off takes the well and the
  // faint picture away together.
  cell.uncomplitedImage = &unfinished.GetNode();

  Build finished = b.Child("Finished");
  finished.Stretch(36);
  cell.finishedImage = finished->AddComponent<UIPuzzleIconRenderer>();
  cell.finishedImage->SetRaycastTarget(false);
}

void Marks(Build& b, UIChallengeCell& cell) {
  Build number = b.Child("Number");
  number.Anchor({0, 1}).Pivot({0, 1}).Size({120, 90}).Position({30, -22});
  cell.numberLabel = Label(number, "", 52, kInk, false);

  Build star = b.Child("Star");
  star.Anchor({1, 1}).Pivot({1, 1}).Size({84, 84}).Position({-24, -24});
  cell.starImage = Rounded(star, kGoldStar, 42);
  cell.starGold = kGoldStar;
  cell.starGem = kGemStar;
  Build glyph = b.Child("StarGlyph");
  glyph.Anchor({1, 1}).Pivot({1, 1}).Size({84, 84}).Position({-24, -22});
  cell.starLabel = Label(glyph, "\xE2\x98\x85", 48, engine::Color::White());

  // The veil is added after the pictures, number and star and so covers them, while the timer and
  // buttons, added later, stay above it.
  Build locked = b.Child("Locked");
  locked.Stretch();
  Rounded(locked, kLockedVeil, kCardRadius);
  collection_parts::Lock(locked.GetNode(), 80, kLockInk, kLockedVeil, {0, 24});
  cell.lockedImage = &locked.GetNode();

  Build timer = b.Child("Timer");
  timer.Anchor({0.5f, 0}).Pivot({0.5f, 0}).Size({300, 76}).Position({0, 34});
  Rounded(timer, kInk.WithAlpha(0.85f), 38);
  Build time = timer.Child("Time");
  time.Stretch();
  cell.timer = timer->AddComponent<UIChallengeCellTimer>();
  cell.timer->timerLabelFormat = "{0}:{1}:{2}";
  cell.timer->timerLabel = Label(time, "", 36, engine::Color::White());
  // This field holds the whole pill, while the text is timer->timerLabel, so turning this node off
  // removes the background too.
  cell.timerLabel = &timer.GetNode();
}

void Buttons(Build& b, UIChallengeCell& cell) {
  cell.playButton = PillButton(b, "PlayButton", {150, 96}, kAccent);
  Build play(*cell.playButton->GetNode(), "Play");
  // A triangle pointing right has its weight left of its box centre, so the shift of 4 makes it
  // look centred in the pill.
  play.Anchor(Vec2::Half()).Size({40, 46}).Position({4, 0}).With<FacetShape>([](FacetShape& s) {
    s.SetFacets(FacetShape::TriangleRight());
    s.SetColor(engine::Color::White());
    s.SetRaycastTarget(false);
  });

  cell.continueButton = PillButton(b, "ContinueButton", {220, 84}, kInk.WithAlpha(0.85f));
  Build resume(*cell.continueButton->GetNode(), "Caption");
  resume.Stretch();
  Label(resume, "继续", 36, engine::Color::White());

  cell.unlockByCureencyButton = PillButton(b, "UnlockButton", {230, 92}, collection_look::kGold);
  engine::Node& unlock = *cell.unlockByCureencyButton->GetNode();
  reward_icons::Gem(unlock, {-50, 2}, 50);
  Build price(unlock, "Price");
  price.Stretch().Position({30, 0});
  cell.unlockByCureencyButtonLabel = Label(price, "", 40, kInk);
}

}  // namespace

void BuildCell(engine::Node& root) {
  Build b(root);
  b.Size({454, 454});
  auto* cell = root.AddComponent<UIChallengeCell>();
  cell->selfButton = collection_parts::CardButton(b);
  Pictures(b, *cell);
  Marks(b, *cell);
  Buttons(b, *cell);
  Build hand = b.Child("Hand");
  cell->hand = collection_parts::Hand(hand);
  // The hand comes last to lie over the whole cell. It starts inactive and Hand also leaves it at
  // scale zero, so it must be both activated and scaled up to be seen.
  hand.Position({40, -40}).Active(false);
}

void BuildMonth(engine::Node& root) {
  auto* cells = root.AddComponent<UIChallengeCells>();
  cells->cellTemplate = kCell;
  Build b(root);
  Build header = b.Child("Header");
  header.Anchors({0, 1}, {1, 1}).Pivot({0, 1}).Size({-2 * LevelsGrid::kPadding, 110}).Position({LevelsGrid::kPadding, -48});
  auto* title = header->AddComponent<UIChallengeCellsHeader>();
  // The month is argument 0 and the year argument 1, so the values 5 and 2024 read 2024年5月.
  title->labelFormat = "{1}年{0}月";
  Build icon = header.Child("Icon");
  icon.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Size({110, 110});
  title->icon = Rounded(icon, kAccent, 28);
  Build label = header.Child("Label");
  // Narrowing by 140 and moving right by 70 shifts only the left edge: the text starts at 140, a
  // gap of 30 after the 110 wide icon, and still ends at the header's right edge.
  label.Anchors({0, 0}, {1, 1}).Size({-140, 0}).Position({70, 0});
  title->label = Label(label, "", 62, kInk, false);
  cells->header = title;
  Build grid = b.Child("Cells");
  grid.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0}).Position({0, -LevelsGrid::kHeaderHeight});
  cells->contentRect = &grid.GetNode();
}

}  // namespace plenora::challenge_templates

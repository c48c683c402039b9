/*
 * Lays out the calendar tab inside a panel the caller provides: a bar of three cups with a star
 * count and progress track on top, and a masked scrolling list of months below. BuildPanel puts
 * the screen component on the panel and fills its fields with the parts as it makes them. Month
 * blocks are not built here; the screen only gets the name of their template, which in turn names
 * the template of the day cells.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/core/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "meta/challenge/UIChallengeCups.h"
#include "meta/challenge/UIChallengeScreen.h"
#include "meta/challenge/StylesChallengeCupSelector.h"
#include "meta/challenge/UIChallengeScroll.h"
#include "scenes/challenge/ChallengeLook.h"
#include "scenes/challenge/ChallengeTemplates.h"
#include "scenes/collection/CollectionLook.h"
#include "scenes/collection/CollectionParts.h"
#include "scenes/ui/Styling.h"

namespace plenora::challenge_templates {
namespace {

using engine::Build;
using engine::Vec2;
using namespace collection_look;
using namespace challenge_look;
using collection_parts::Label;
using collection_parts::Rounded;

// A little trophy: a bowl on a stem and a foot, over a disc that shows the cup's state.
UIChallengeCup* Cup(Build& bar, int i, engine::Color achieved) {
  Build cup = bar.Child("Cup" + std::to_string(i));
  const float x = (i + 1) / 3.0f;
  // The anchors fall at 1/3, 2/3 and 1 of the bar's width. The last would straddle the right edge,
  // so it moves 72 left, which leaves 20 beyond its half width of 52.
  cup.Anchor({x, 0.5f}).Size({104, 104}).Position({i == 2 ? -72.0f : 0.0f, 46});
  auto* component = cup->AddComponent<UIChallengeCup>();
  component->lockedColor = kCupLocked;
  component->achivedColor = achieved;
  component->lockedPictureColor = kLockedCupPicture;
  cup->AddComponent<StylesChallengeCupSelector>()->styles = {
      {"default", kCupLocked, achieved},
      {"dark", palette::dark::kUnaffordable, achieved},
  };
  Build drawn = cup.Child("Drawn");
  drawn.Stretch().Add<KeepLook>();  // its colour follows the cup's state and style rows
  // Only the disc is handed over as drawnCup, so a change of its colour leaves the trophy on it
  // white.
  component->drawnCup = Rounded(drawn, kCupLocked, 52);
  Build bowl = drawn.Child("Bowl");
  bowl.Anchor(Vec2::Half()).Size({54, 40}).Position({0, 14});
  Rounded(bowl, engine::Color::White(), 18);
  // The parts overlap so that no gap shows: the bowl reaches down to -6, the stem spans -3 to -25
  // and the foot starts at -22.
  Build stem = drawn.Child("Stem");
  stem.Anchor(Vec2::Half()).Size({12, 22}).Position({0, -14});
  Rounded(stem, engine::Color::White(), 4);
  Build foot = drawn.Child("Foot");
  foot.Anchor(Vec2::Half()).Size({40, 12}).Position({0, -28});
  Rounded(foot, engine::Color::White(), 5);
  Build picture = cup.Child("Picture");
  // The margin of -8 makes the picture larger than the disc, 120 against 104. Inside the lambda, i
  // is the image and hides the cup's number.
  picture.Stretch(-8).Active(false).Add<KeepLook>().With<engine::Image>([&](engine::Image& i) {
    i.SetRaycastTarget(false);
    component->image = &i;
  });
  Build label = cup.Child("Label");
  label.Anchor({0.5f, 0}).Pivot({0.5f, 1}).Size({120, 50}).Position({0, -4});
  component->label = Label(label, "", 34, kMutedInk);
  return component;
}

UIChallengeCups* CupBar(Build& panel) {
  Build bar = panel.Child("Cups");
  // The bar takes 250 of the 290 kept for it; starting 28 down, it leaves 12 before the months
  // begin.
  bar.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({-2 * 48.0f, kCupBarHeight - 40}).Position({0, -28});
  Rounded(bar, kCard, 44);
  auto* cups = bar->AddComponent<UIChallengeCups>();
  Build stars = bar.Child("Stars");
  stars.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Size({220, 90}).Position({40, 40});
  cups->starsLabel = Label(stars, "", 52, kInk, false);
  cups->starsLabelFormat = "\xE2\x98\x85 {0}/{1}";
  Build track = bar.Child("Track");
  track.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size({-80, 22}).Position({0, 26});
  Rounded(track, kTrack, 11);
  Build fill = track.Child("Fill");
  // Pinned to the track's left edge with no width, the fill starts empty and, with its pivot on
  // the left, grows to the right.
  fill.Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f}).Size({0, 0});
  Rounded(fill, kGoldStar, 11);
  cups->progressbar = &fill.GetNode();
  const engine::Color achieved[3] = {kBronze, kSilver, kGoldCup};
  for (int i = 0; i < 3; ++i) cups->cups[i] = Cup(bar, i, achieved[i]);
  auto* animator = bar->AddComponent<engine::Animator>();
  animator->Clip("Unlock")
      .Add(engine::clips::ScalePop(0.5f, 1.12f, 0.0f))
      .Then(engine::clips::Shake({10, 0}, 0.35f))
      .OnEnd("OnUnlockAnimationFinished");
  // The animator sits on the bar, so the clips move all the cups and the track as one. This one
  // ends at scale 1 after 0.32 seconds, so playing it again does not build up size.
  animator->Clip("CupsBounce")
      .Add(engine::clips::Scale({1.05f, 1.05f}, 0.12f, engine::Ease::OutQuad, Vec2{1, 1}))
      .Then(engine::clips::Scale({1, 1}, 0.2f, engine::Ease::OutBack))
      .OnEnd("OnBounceAnimationFinished");
  cups->animator = animator;
  return cups;
}

}  // namespace

UIChallengeScreen* BuildPanel(Build& panel) {
  auto* screen = panel->AddComponent<UIChallengeScreen>();
  screen->cellsTemplate = kMonth;
  screen->cups = CupBar(panel);

  Build months = panel.Child("Months");
  // With the pivot at the bottom, the negative height is taken off the top, which leaves that
  // strip to the cup bar.
  months.Anchors({0, 0}, {1, 1}).Pivot({0.5f, 0}).Size({0, -kCupBarHeight});
  months.With<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::Clear()); }).Add<engine::Mask>();
  auto* list = months->AddComponent<engine::ScrollList>();
  list->SetSpacing(0, 0, 60);
  screen->scroll = months->AddComponent<UIChallengeScroll>();
  screen->scroll->scroll = list;

  Build note = panel.Child("Empty");
  note.Anchor(Vec2::Half()).Size({900, 70});
  Label(note, "每日新图即将上线，敬请期待", 40, kMutedInk);
  // Unlike the blocker, the note is left active here, so it shows until it is turned off.
  screen->emptyNote = &note.GetNode();

  Build blocker = panel.Child("RaycastBlocker");
  // The image is clear but still takes touches. Being the last child, it covers the cups and the
  // months while it is active.
  blocker.Stretch().With<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::Clear()); }).Active(false);
  screen->raycastBlocker = &blocker.GetNode();
  return screen;
}

}  // namespace plenora::challenge_templates

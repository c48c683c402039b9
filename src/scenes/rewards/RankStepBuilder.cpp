// The rank step of the level-complete screen: a card with the message, the old badge and the new
// one in the same place, confetti, and the next / video / skip buttons.
#include "engine/core/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "meta/ranks/UpdatedUserRankView.h"
#include "meta/ranks/UserRankView.h"
#include "scenes/rewards/FacetShape.h"
#include "scenes/rewards/RewardsLook.h"
#include "scenes/rewards/RewardsParts.h"
#include "scenes/ui/PopupParts.h"
#include "scenes/ui/UIPalette.h"

namespace plenora::rewards_parts {

using engine::Build;
using namespace ui_palette;

namespace {
// Shared by both badges, so that the new one covers the old one exactly.
constexpr engine::Vec2 kBadgeSize{760, 230};
constexpr float kBadgeY = 90.0f;

// Returns the node's group, adding one if it is missing, so a node that already has a group
// doesn't get a second.
engine::CanvasGroup* GroupOn(engine::Node* node) {
  auto* group = node->GetComponent<engine::CanvasGroup>();
  return group ? group : node->AddComponent<engine::CanvasGroup>();
}

// A video button carries a small play mark before its caption.
void AddPlayMark(engine::Button* button, float x) {
  Build(*button->GetNode(), "PlayMark").Anchor({0, 0.5f}).Size({44, 48}).Position({x, 0}).With<FacetShape>([](FacetShape& s) {
    s.SetFacets(FacetShape::TriangleRight());
    s.SetColor(engine::Color::White());
    s.SetRaycastTarget(false);
  });
}
}  // namespace

// Builds the whole step asleep and returns it that way; the caller has to activate it. Both badges
// come from BuildUserRankView, and the view then gets a separate group for the parts of the new
// badge, so that they can be faded one by one.
UpdatedUserRankView* BuildUpdatedUserRankView(engine::Node& parent) {
  Build step(parent, "UpdatedUserRankView");
  step.Stretch().Active(false).Add<engine::CanvasGroup>();
  engine::Node& card = popup_parts::Card(step.GetNode(), {920, 960});

  engine::Text* message = popup_parts::Label(card, "Message", "", 72.0f, kInk, {820, 120}, {0, 330});

  // The new badge sits exactly where the old one fades out.
  UserRankView* previous = BuildUserRankView(card, kBadgeSize);
  // Both badges are built with the same node name, so each is renamed to tell them apart.
  previous->GetNode()->SetName("PreviousRank");
  previous->GetNode()->Transform().SetAnchoredPosition({0, kBadgeY});
  UserRankView* updated = BuildUserRankView(card, kBadgeSize);
  updated->GetNode()->SetName("UpdatedRank");
  updated->GetNode()->Transform().SetAnchoredPosition({0, kBadgeY});
  // BuildUserRankView leaves its badge active, so the new one must be switched off again or it
  // would cover the old one from the start.
  updated->GetNode()->SetActive(false);

  // A glow behind the new icon in the new rank's tint.
  engine::Node* frame = updated->GetNode()->Find("IconFrame");
  engine::Image* glow = nullptr;
  Build halo(*frame, "Glow");
  // The negative inset makes the halo reach 22 units past the frame on each side: 194 becomes 238.
  // The corner radius is far above half of that, which rounds the square into a circle. It stays
  // clear until it is given a tint.
  halo.Stretch(-22.0f).With<engine::Image>([](engine::Image& i) {
    i.SetColor(engine::Color::Clear());
    i.SetLook(engine::Image::Look::Rounded);
    i.SetCornerRadius(1000.0f);
    i.SetRaycastTarget(false);
  }).Ref(glow);
  // Moves the glow behind the disc and the icon; as the last child it would be drawn over them.
  halo->SetAsFirstSibling();

  engine::Particles* confetti = nullptr;
  Build(card, "Confetti").Anchor(engine::Vec2::Half()).Size({10, 10}).Position({0, kBadgeY}).With<engine::Particles>(
      [](engine::Particles& p) {
        p.lifetime = 1.4f;
        p.speedMin = 450.0f;
        p.speedMax = 950.0f;
        p.direction = 90.0f;
        p.spread = 150.0f;
        // Pulls the pieces back down within their life: one shot straight up at 950 peaks after
        // 950 / 1100 = 0.86 s of its 1.4 s.
        p.gravity = {0, -1100.0f};
        p.startColor = rewards_look::kFill;
        p.endColor = kTriangleA.WithAlpha(0.0f);
        p.startSize = 22.0f;
        p.endSize = 10.0f;
        p.aspect = 1.8f;
        p.spinMax = 540.0f;
        p.spawnRadius = 70.0f;
      }).Ref(confetti);

  // Covers y = -355 to -205 and so overlaps both the reward button, -265 to -115, and the skip
  // button, -420 to -300. Show either this one or the other two, not all three.
  engine::Button* next = popup_parts::BigButton(card, "NextButton", "继续", kAccent, engine::Color::White(), {520, 150}, {0, -280});
  engine::Button* reward = popup_parts::BigButton(card, "RewardAdButton", "提升段位", rewards_look::kFree, engine::Color::White(),
                                                  {560, 150}, {0, -190});
  AddPlayMark(reward, 70.0f);
  engine::Button* skip = popup_parts::BigButton(card, "SkipAdButton", "跳过", kQuiet, kMutedInk, {360, 120}, {0, -360});

  auto* view = step->AddComponent<UpdatedUserRankView>();
  view->previousRank = previous;
  view->updatedUserRank = updated;
  view->nextButton = next;
  view->rewardAdButton = reward;
  view->skipAdButton = skip;
  view->updatedIconTint = glow;
  view->rankWasUppedMessage = "段位提升！";
  view->rankChangedMessage = "段位进度";
  view->messageLabel = message;
  view->particles = confetti;
  view->updatedIconCanvasGroup = GroupOn(frame);
  view->updatedNameCanvasGroup = GroupOn(updated->GetNode()->Find("Name"));
  view->updatedProgressLabelCanvasGroup = GroupOn(updated->GetNode()->Find("Percent"));
  view->updatedProgressBarCanvasGroup = GroupOn(updated->GetNode()->Find("Bar"));
  view->nextButtonCanvasGroup = GroupOn(next->GetNode());
  view->mainCanvasGroup = step->GetComponent<engine::CanvasGroup>();
  view->rewardAdButtonCanvasGroup = GroupOn(reward->GetNode());
  view->skipAdButtonCanvasGroup = GroupOn(skip->GetNode());
  // Sets the opening state to match that overlap: next is on, the reward and skip pair is off.
  view->nextButtonCanvasGroup->GetNode()->SetActive(true);
  view->rewardAdButtonCanvasGroup->GetNode()->SetActive(false);
  view->skipAdButtonCanvasGroup->GetNode()->SetActive(false);
  return view;
}

}  // namespace plenora::rewards_parts

/*
 * Keeps a copy of a map button, and a hand, over the real button. Initialize binds the copy to the
 * target's level, matches its size and starts the hand. From then on LateUpdate checks every frame
 * that the target still shows that level and is in sight, hides both pieces if not, and otherwise
 * converts the target's centre to screen coordinates for PlaceAt. The copy is itself a
 * LevelButton, so a tap on it goes through the ordinary click path, with a tutorial step logged on
 * the way.
 */
#include "meta/collection/CollectionTutorialView.h"

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "meta/collection/LevelButton.h"
#include "services/analytics/AnalyticsHelper.h"

namespace plenora {

void CollectionTutorialView::Awake() {
  if (!canvas) canvas = GetNode();
  if (Hand) Hand->AddListener(this, &CollectionTutorialView::OnHandEvent);
}

void CollectionTutorialView::OnDestroy() {
  if (Hand) Hand->RemoveListener(this, &CollectionTutorialView::OnHandEvent);
}

bool CollectionTutorialView::Initialize(LevelButton& target, engine::Vec2 screenPosition) {
  if (!levelButton || !levelButton->Initialize(target)) return false;
  target_ = &target;
  // With a centred pivot the anchored position set by PlaceAt is the copy's middle, whatever size
  // it takes from the target.
  levelButton->Transform().SetPivot(engine::Vec2::Half());
  levelButton->Transform().SetSizeDelta(target.Transform().Size());
  levelButton->AddOnClickListener(this, &CollectionTutorialView::OnLevelTap);
  PlaceAt(screenPosition);
  if (Hand) Hand->SetTrigger("Show");
  return true;
}

// Uses `levelButton` unchecked, so callers must have tested it first. When the screen point cannot
// be converted, both pieces stay where they were.
void CollectionTutorialView::PlaceAt(engine::Vec2 screenPosition) {
  engine::Vec2 local;
  if (!engine::Canvas::TryScreenToLocal(*canvas, screenPosition, local)) return;
  // Children of `canvas` anchored at its centre: their anchored position is the local point.
  const engine::Vec2 centre = canvas->Transform().GetRect().Center();
  levelButton->Transform().SetAnchors(engine::Vec2::Half(), engine::Vec2::Half());
  // The local point counts from the canvas pivot and the anchors from its centre, hence the
  // subtraction: a local point (700, 300) with the rect's centre at (500, 300) gives (200, 0).
  levelButton->Transform().SetAnchoredPosition(local - centre);
  if (Hand) {
    Hand->Transform().SetAnchors(engine::Vec2::Half(), engine::Vec2::Half());
    Hand->Transform().SetAnchoredPosition(local - centre);
  }
}

namespace {
// Shown, and its centre inside the map's viewport (the mask that clips it), if it has one.
bool IsInSight(const LevelButton& target) {
  if (!target.GetNode()->ActiveInHierarchy()) return false;
  const engine::Mask* viewport = target.GetNode()->GetComponentInParent<engine::Mask>();
  const auto& t = target.Transform();
  return !viewport || viewport->Transform().ContainsWorldPoint(t.TransformPoint(t.GetRect().Center()));
}
}  // namespace

void CollectionTutorialView::LateUpdate(float) {
  LevelButton* target = target_.Get();
  // The map recycles its buttons: a target now showing another level is gone for the pointer.
  const bool targetShown = target && levelButton && target->Config() == levelButton->Config() && IsInSight(*target);
  if (levelButton) levelButton->GetNode()->SetActive(targetShown);
  if (Hand) Hand->GetNode()->SetActive(targetShown);
  if (!targetShown) return;
  engine::Canvas* root = target->GetNode()->GetComponentInParent<engine::Canvas>();
  if (!root) return;
  const engine::Vec2 centre = target->Transform().TransformPoint(target->Transform().GetRect().Center());
  PlaceAt(root->RootCanvas()->WorldToScreen(centre));
}

void CollectionTutorialView::OnLevelTap() { AnalyticsHelper::LogTutorialStepComplete("tech_funnel", "2_level_tap"); }

void CollectionTutorialView::OnHandEvent(const std::string& name) {
  if (name == "Animator_OnShown" && Hand) Hand->SetTrigger("Tap");
}

}  // namespace plenora

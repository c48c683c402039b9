/*
 * Shows a text bubble through animator triggers and passes the ends of its clips on to listeners.
 * Label, hand and image are optional, and each use checks for them. While a follow target exists,
 * LateUpdate recentres the bubble on it each frame.
 */
#include "tutorials/view/TutorialMessage.h"

#include "engine/core/Node.h"

namespace plenora {

void TutorialMessage::Awake() {
  if (hand) hand->GetNode()->SetActive(false);
}

void TutorialMessage::Trigger(const char* trigger) {
  if (!animator) animator = GetComponent<engine::Animator>();
  if (animator && animator->HasClip(trigger)) animator->SetTrigger(trigger);
}

void TutorialMessage::Show(const std::string& message) {
  if (label) label->SetText(message);
  Trigger("Show");
}

void TutorialMessage::Hide() { Trigger("Hide"); }

void TutorialMessage::EnableHand() {
  if (label) {
    auto& t = label->Transform();
    // The label's minimum vertical anchor moves to the halfway mark while the hand is on, and
    // DisableHand returns it to 0; the horizontal anchor is kept.
    t.SetAnchorMin({t.AnchorMin().x, 0.5f});
  }
  if (hand) hand->GetNode()->SetActive(true);
}

void TutorialMessage::DisableHand() {
  if (label) {
    auto& t = label->Transform();
    t.SetAnchorMin({t.AnchorMin().x, 0.0f});
  }
  if (hand) hand->GetNode()->SetActive(false);
}

void TutorialMessage::BackgroundPixelsPerUnitMultiplier(float value) {
  // Zero and negative values are ignored, which keeps the division below valid. A radius of 24 at
  // a multiplier of 2 becomes 12.
  if (value <= 0.0f) return;
  pixelsPerUnitMultiplier = value;
  // A larger multiplier draws the bubble's border (its rounded corners) smaller.
  if (image) image->SetCornerRadius(backgroundCornerRadius / value);
}

// Inverse of the setter: -15 is stored as a line spacing of 0.85 and reads back as about -15.
float TutorialMessage::LinesSpacing() const { return label ? (label->LineSpacing() - 1.0f) * 100.0f : 0.0f; }

void TutorialMessage::LinesSpacing(float value) {
  if (label) label->SetLineSpacing(1.0f + value / 100.0f);
}

void TutorialMessage::OnAnimatorEvent(const std::string& name) {
  if (name == "Animator_OnShown") OnShown.Invoke();
  if (name == "Animator_OnHidden") OnHidden.Invoke();
}

void TutorialMessage::LateUpdate(float) {
  if (const engine::Node* follow = followTransform.Get()) {
    const auto& t = follow->Transform();
    Transform().SetWorldPosition(t.TransformPoint(t.GetRect().Center()));
  }
}

}  // namespace plenora

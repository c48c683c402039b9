/*
 * Runs one fade-and-move at a time on the label. Show sets the text and calls Play, which puts the
 * targets at their start values and builds a sequence with both tweens at the same offset. The
 * sequence's callback reaches Complete, which restores the start values and then tells the
 * listeners.
 */
#include "board/buttons/HintButtonFXIndicator.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"

namespace plenora {

void HintButtonFXIndicator::Show(const std::string& value, float delay) {
  // A call during a run ends that run through Complete first, so its listeners hear of it before
  // the text changes.
  if (isPlaying) Complete();
  if (label) label->SetText(value);
  Play(delay);
}

void HintButtonFXIndicator::Play(float delay) {
  isPlaying = true;
  if (targetCanvasGroup) {
    targetCanvasGroup->GetNode()->SetActive(true);
    targetCanvasGroup->alpha = alphaFrom;
  }
  if (targetRectTransform) targetRectTransform->Transform().SetAnchoredPosition(from);
  engine::CanvasGroup* group = targetCanvasGroup;
  engine::Node* mover = targetRectTransform;
  running = engine::Tweens::CreateSequence();
  running->AppendInterval(delay);
  if (group) {
    running->Insert(delay, engine::Tweens::To<float>([group] { return group->alpha; }, [group](float a) { group->alpha = a; },
                                                     alphaTo, duration)
                               ->SetEase(alphaCurve));
  }
  if (mover) running->Insert(delay, engine::Tweens::Move(*mover, to, duration)->SetEase(positionCurve));
  running->AppendCallback([this] { Complete(); });
  running->SetLink(*GetNode());
}

void HintButtonFXIndicator::Complete() {
  if (running) {
    auto r = running;
    // Emptied before Kill, so a nested Complete would find no sequence to kill again.
    running.reset();
    r->Kill();
  }
  if (targetCanvasGroup) {
    targetCanvasGroup->alpha = alphaFrom;
    targetCanvasGroup->GetNode()->SetActive(false);
  }
  if (targetRectTransform) targetRectTransform->Transform().SetAnchoredPosition(from);
  isPlaying = false;
  // Looping over a copy lets a listener add or remove entries without breaking the iteration.
  const auto listeners = onAnimationCompleted;
  for (const auto& l : listeners) l();
}

void HintButtonFXIndicator::OnDestroy() {
  if (running) running->Kill();
  running.reset();
}

}  // namespace plenora

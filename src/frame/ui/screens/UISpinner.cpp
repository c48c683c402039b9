/*
 * Plays the spinner's clips; Hide only starts its clip, and HideInternal runs once that clip
 * reports its end.
 */
#include "frame/ui/screens/UISpinner.h"

#include "engine/anim/Animator.h"

namespace plenora {

void UISpinner::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

void UISpinner::Show() {
  ShowInternal();
  Play(animator, "Show", "Animator_OnShown");
}

void UISpinner::Hide() { Play(animator, "Hide", "Animator_OnHidded"); }

void UISpinner::OnClipEnded(const std::string& eventName) {
  if (eventName == "Animator_OnHidded") HideInternal();
}

}  // namespace plenora

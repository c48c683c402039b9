/*
 * Shows a notice with the number of levels still to complete, and closes it through an animation.
 */
#include "meta/collection/UICompleteToUnlockScreen.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace plenora {

void UICompleteToUnlockScreen::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

std::string UICompleteToUnlockScreen::FormatLabel(int levelsToComplete) {
  std::string text = kLabelFormat;
  const std::string placeholder = "{0}";
  // kLabelFormat must contain the placeholder, since `replace` throws on npos.
  text.replace(text.find(placeholder), placeholder.size(), std::to_string(levelsToComplete));
  return text;
}

void UICompleteToUnlockScreen::Show(int levelsToComplete) {
  ShowInternal();
  if (label) label->SetText(FormatLabel(levelsToComplete));
  Play(animator, "Show", "Animator_OnShown");
}

void UICompleteToUnlockScreen::Hide() { Play(animator, "Hide", "Animator_OnHidden"); }

// Hide only starts the clip; the screen is really hidden here, once the closing animation reports
// its end.
void UICompleteToUnlockScreen::OnClipEnded(const std::string& eventName) {
  if (eventName == "Animator_OnHidden") HideInternal();
}

}  // namespace plenora

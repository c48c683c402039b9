/*
 * Starts the curtain's clips and acts on their end events: the end of the show clip calls the
 * caller back, the end of the hide clip runs HideInternal.
 */
#include "frame/ui/screens/UIBackgroundLoader.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/task/Awaitables.h"

namespace plenora {

void UIBackgroundLoader::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

void UIBackgroundLoader::Show(std::function<void()> onShowed) {
  ShowInternal();
  // Stored before the clip starts, so its end event finds the new callback.
  OnShowed = std::move(onShowed);
  Play(animator, "Show", "Animator_OnShowed");
}

void UIBackgroundLoader::Hide(float delay) {
  // A delay of 0.0004 rounds to 0 milliseconds and hides at once.
  const double milliseconds = delay > 0.0f ? std::round(static_cast<double>(delay) * 1000.0) : 0.0;
  if (milliseconds <= 0.0) {
    Play(animator, "Hide", "Animator_OnHided");
    return;
  }
  StartTask(
      [this, milliseconds]() -> engine::Task<void> {
        co_await engine::Delay(milliseconds / 1000.0);
        Play(animator, "Hide", "Animator_OnHided");
      },
      "UIBackgroundLoader.Hide");
}

void UIBackgroundLoader::OnClipEnded(const std::string& eventName) {
  if (eventName == "Animator_OnShowed") {
    // Called through a copy, so the callback may replace OnShowed while it runs.
    if (auto onShowed = OnShowed) onShowed();
  } else if (eventName == "Animator_OnHided") {
    HideInternal();
  }
}

}  // namespace plenora

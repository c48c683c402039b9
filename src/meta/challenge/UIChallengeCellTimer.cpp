#include "meta/challenge/UIChallengeCellTimer.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "meta/challenge/ChallengeCalendar.h"
#include "meta/challenge/ChallengeRemote.h"

namespace plenora {

void UIChallengeCellTimer::InitializeTimer(int hour) {
  const DateTime now = challenge_remote::Now();
  timer = std::chrono::duration<double>(NextDayStart(now, hour) - now).count();
  isTimerAvaliable = true;
  ShowTime();
}

// The game clock runs on unscaled time, so the countdown does too: both reach the day start
// together.
void UIChallengeCellTimer::Update(float) {
  if (!isTimerAvaliable) return;
  const engine::Engine* engine = engine::Engine::Current();
  timer -= engine ? engine->UnscaledDeltaTime() : 0.0f;
  ShowTime();
  if (timer <= 0) TimerEnded();
}

void UIChallengeCellTimer::TimerEnded() {
  isTimerAvaliable = false;
  OnTimerFinished.Invoke();
}

void UIChallengeCellTimer::ShowTime() {
  if (timerLabel) timerLabel->SetText(FormatTimer(timerLabelFormat, timer));
}

}  // namespace plenora

/*
 * Counts frame time up to Duration and then invokes OnComplete once per run; Begin starts a new
 * run from zero, while Continue resumes a paused one.
 */
#include "tutorials/view/Timer.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace plenora {

Timer* Timer::CreateTimer(const std::string& name) {
  auto* engine = engine::Engine::Current();
  if (!engine) return nullptr;
  return engine->KeptRoot()->CreateChild(name)->AddComponent<Timer>();
}

void Timer::Begin() {
  timer = 0.0f;
  isActive = true;
  isCompleted = false;
}

void Timer::Reset() {
  timer = 0.0f;
  isCompleted = false;
}

void Timer::Continue() {
  if (!isCompleted) isActive = true;
}

void Timer::Complete() {
  if (isCompleted) return;
  isCompleted = true;
  timer = Duration;
  OnComplete.Invoke();
}

void Timer::Tick(float deltaTime) {
  if (!isActive) return;
  timer += deltaTime;
  if (isCompleted || timer < Duration) return;
  timer = Duration;
  // Set before the listeners run, so one that calls Begin restarts the timer without its state
  // being overwritten afterwards.
  isCompleted = true;
  OnComplete.Invoke();
}

}  // namespace plenora

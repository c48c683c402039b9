#pragma once
// A count-up timer on an object of its own that survives scene loads (its owner destroys it).
// The triangle step of the onboarding uses it to notice a player who has stopped touching.
#include <chrono>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiAction.h"

namespace plenora {

class Timer : public engine::Component {
 public:
  using Span = std::chrono::duration<float>;

  static Timer* CreateTimer(const std::string& name);

  engine::UiAction OnComplete;
  float Duration = 0.0f;

  bool IsActive() const { return isActive; }
  bool IsCompleted() const { return isCompleted; }
  float TimePassed() const { return timer; }
  float TimeLeft() const { return Duration - timer; }
  Span TimePassedSpan() const { return Span(TimePassed()); }
  Span TimeLeftSpan() const { return Span(TimeLeft()); }
  Span DurationSpan() const { return Span(Duration); }

  void Begin();
  void Reset();
  void Continue();
  void Pause() { isActive = false; }
  void Stop() { isActive = false; }
  void Complete();
  // One frame of `deltaTime` seconds; the engine calls it through Update.
  void Tick(float deltaTime);

 protected:
  void Update(float deltaTime) override { Tick(deltaTime); }

 private:
  float timer = 0.0f;
  bool isActive = false;
  bool isCompleted = false;
};

}  // namespace plenora

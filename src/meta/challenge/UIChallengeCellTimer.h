#pragma once
// The countdown on tomorrow's cell: seconds to the next day start, shown as hours, minutes and
// seconds, and an event when it runs out.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiAction.h"

namespace plenora {

namespace engine {
class Text;
}

class UIChallengeCellTimer : public engine::Component {
 public:
  static constexpr int SecondsInMinute = 60;
  static constexpr int SecondsInHour = 3600;

  std::string timerLabelFormat = "{0}:{1}";  // hours, minutes, seconds
  engine::Text* timerLabel = nullptr;
  double timer = 0;  // seconds left
  bool isTimerAvaliable = false;
  engine::UiAction OnTimerFinished;

  // Counts to the next hour:00:00 of the game clock (the next midnight with 0).
  void InitializeTimer(int hour);
  void TimerEnded();

 protected:
  void Update(float deltaTime) override;

 private:
  void ShowTime();
};

}  // namespace plenora

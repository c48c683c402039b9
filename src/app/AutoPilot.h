#pragma once
// Plays on through the game in --autoplay runs. The auto player solves each level; the pilot
// presses what a player would press next (the level-complete screen's next button, taking the
// reward, skipping, closing a notice, the next level on the map) with a tap of finger 0, through
// the same input a real finger gives, so the screens' own click handling runs.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace plenora {

namespace engine {
class InputState;
}

class AutoPilot : public engine::Component {
 public:
  // Seconds a target must stay in place (its screen settled) before the pilot taps it.
  float settleSeconds = 0.6f;

  // The backend's input feed: writes the pending touch into the frame's input.
  void Feed(engine::InputState& state);

  // The screen point the pilot would tap now, or nothing; `what` names the target for the log.
  static std::optional<engine::Vec2> FindTarget(std::string& what);

 protected:
  void Update(float) override;

 private:
  enum class Touch { None, Down, Up };
  Touch touch_ = Touch::None;
  engine::Vec2 point_;
  std::string target_;
  float settled_ = 0.0f;
};

}  // namespace plenora

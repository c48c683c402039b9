#pragma once
// Plays on through the game in --autoplay runs. The auto player solves each level; the pilot
// presses what a player would press next (the level-complete screen's next button, taking the
// reward, skipping, closing a notice, a button a tutorial points at, opening chests while keys
// last, one video for more keys or for the big gift, no thanks, the next level on the map) with a
// tap of finger 0, through the same input a real finger gives, so the screens' own click handling
// runs. A next level or today's calendar cell that lies off the screen is brought in by dragging the
// map or the calendar, as a player would.
#include <deque>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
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

  struct Target {
    std::string what;  // for the log
    engine::Vec2 point;
    bool tap = true;              // false: drag the map by `drag` to bring the target in
    engine::Vec2 drag;
    engine::Node* screen = nullptr;  // the canvas of a video button
  };
  // What the pilot would do now, or nothing. A video button of the screen `videoWatchedOn` is
  // passed over: one video per gift screen, then the player goes on.
  static std::optional<Target> FindTarget(const engine::Node* videoWatchedOn = nullptr);

 protected:
  void Update(float) override;

 private:
  enum class Touch { Down, Move, Up };
  struct Step {
    Touch touch;
    engine::Vec2 point;
  };
  void Queue(const Target& target);

  std::deque<Step> steps_;
  std::optional<Target> pending_;
  float settled_ = 0.0f;
  engine::Handle<engine::Node> videoWatchedOn_;
};

}  // namespace plenora

#pragma once
// The gem counter: shows the player's gems, and plays the flight of gem icons that carries a
// payment into it. The flight only moves the shown number; callers credit Money first.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/task/Task.h"

namespace plenora {

namespace engine {
class Animator;
class Node;
class Text;
}  // namespace engine

class MoneyDefaultCounter : public engine::Component {
 public:
  // Builds one flying gem into the node it is given.
  std::function<void(engine::Node& gem)> gemTemplate;
  engine::Node* icon = nullptr;  // the flight's destination
  engine::Text* text = nullptr;
  bool useFormat = false;
  std::string format;  // "{0}" stands for the shown number
  bool isSubscribeUpdates = true;
  engine::Animator* animator = nullptr;  // looked up on first use; trigger "Gain"
  // Canvas units per unit of the flight's radii (the callers' radii are in screen heights / 10).
  float radiusUnit = 192.0f;

  float CurrentAmount() const { return static_cast<float>(currentAmount_); }
  void CurrentAmount(float amount);
  void UpdateView();
  // The number the text shows: the amount rounded to the nearest integer, halves to even.
  int ShownAmount() const;

  // gemsCount copies (at most kMaxFlyingGems) fly out from `position` (world space) to scatter
  // points between the radii, then into the icon, each adding amount / gemsCount on arrival; the
  // last one brings what rounding left over, so the counter ends exactly amount higher.
  // Completes in the first frame after the whole flight; at once for no gems.
  engine::Task<void> AnimateExplosion(engine::Vec2 position, float minRadius, float maxRadius, float scatterTime,
                                      int amount, int gemsCount);

  // Seconds of each part of a gem's flight.
  static constexpr float kScatterSeconds = 0.6f;
  static constexpr float kCollectSeconds = 0.5f;
  // A big payment flies this many gems, however large it is.
  static constexpr int kMaxFlyingGems = 50;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnMoneyChanged(const int& total);
  void Arrive(engine::Node* gem, double worth);
  engine::Animator* FindAnimator();
  double currentAmount_ = 0.0;  // double, so that many small arrivals add up exactly
  bool subscribed_ = false;
  bool animatorLooked_ = false;
};

}  // namespace plenora

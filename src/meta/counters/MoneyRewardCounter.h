#pragma once
// The reward amount of a screen: a counting label for gems about to be paid.
#include <functional>

#include "engine/core/Component.h"

namespace plenora {

class NumbericTextAnimator;

class MoneyRewardCounter : public engine::Component {
 public:
  NumbericTextAnimator* textAnimator = nullptr;

  void SetValue(int value, bool animated);
  void SetValue(int value, float duration, float delay, std::function<void()> onCompleted);
};

}  // namespace plenora

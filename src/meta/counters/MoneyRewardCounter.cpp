#include "meta/counters/MoneyRewardCounter.h"

#include "meta/counters/NumbericTextAnimator.h"

namespace plenora {

void MoneyRewardCounter::SetValue(int value, bool animated) {
  if (textAnimator) textAnimator->SetText(value, animated);
}

void MoneyRewardCounter::SetValue(int value, float duration, float delay, std::function<void()> onCompleted) {
  if (textAnimator) {
    textAnimator->SetText(value, duration, delay, std::move(onCompleted));
  } else if (onCompleted) {
    onCompleted();  // nothing to count on; the caller's flow goes on
  }
}

}  // namespace plenora

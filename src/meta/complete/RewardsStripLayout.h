#pragma once
// Lines up the reward strip's shown containers side by side, centred, so that a strip of gems
// alone sits in the middle as well as one of gems, keys and a gift.
#include "engine/core/Component.h"

namespace plenora {

class RewardsStripLayout : public engine::Component {
 public:
  float spacing = 60.0f;

  void Arrange();

 protected:
  void LateUpdate(float) override { Arrange(); }
};

}  // namespace plenora

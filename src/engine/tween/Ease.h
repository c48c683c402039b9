#pragma once
// Easing functions: map normalized time t in [0, 1] to progress (0 at t=0, 1 at t=1; Back and
// Elastic overshoot on the way).
namespace plenora::engine {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

float EaseValue(Ease ease, float t);

}  // namespace plenora::engine

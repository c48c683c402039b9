/*
 * Evaluates a curve from keys kept sorted by time, blending the two keys around the requested time
 * with cubic Hermite weights.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace plenora::engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
  for (const auto& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
  // Two keys at the same time get slope 0 instead of a division by zero.
  const float slope = time1 != time0 ? (value1 - value0) / (time1 - time0) : 0.0f;
  return {{time0, value0, 0, slope}, {time1, value1, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float time0, float value0, float time1, float value1) {
  return {{time0, value0, 0, 0}, {time1, value1, 0, 0}};
}

void AnimationCurve::AddKey(Keyframe key) {
  // A key with an already used time goes after the existing one.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // Strictly between the end keys, next is neither begin() nor end(), so next - 1 is valid.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *next;
  const Keyframe& k0 = *(next - 1);
  const float span = k1.time - k0.time;
  if (span <= 0.0f) return k1.value;
  const float s = (time - k0.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span.
  // EaseInOut(0, 0, 1, 10) at 0.25 gives h01 = 0.15625, so 1.5625.
  return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace plenora::engine

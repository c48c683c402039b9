#pragma once
// A keyframe curve: cubic Hermite segments between keys, each key with its own in and out
// tangents (slopes). Before the first key and after the last the curve holds their values.
#include <initializer_list>
#include <vector>

namespace plenora::engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  static AnimationCurve Linear(float time0, float value0, float time1, float value1);
  // Flat tangents at both ends: a smooth start and stop.
  static AnimationCurve EaseInOut(float time0, float value0, float time1, float value1);

  void AddKey(Keyframe key);  // kept sorted by time
  const std::vector<Keyframe>& Keys() const { return keys_; }
  float Evaluate(float time) const;  // 0 for a curve without keys

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace plenora::engine

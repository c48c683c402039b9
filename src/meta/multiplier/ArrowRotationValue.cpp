/*
 * Draws a random arrow angle between the two bounds of an arc.
 */
#include "meta/multiplier/ArrowRotationValue.h"

#include "engine/random/Random.h"

namespace plenora {

float ArrowRotationValue::GetRotation() const { return engine::Random::Range(minRotation, maxRotation); }

}  // namespace plenora

#pragma once
// Whole numbers computed from outside values (a remote multiplier times a reward) made ints
// without undefined behaviour: NaN gives 0, values past the int range give its nearest end.
#include <cmath>
#include <limits>

namespace plenora::engine {

inline int ClampedInt(double value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

}  // namespace plenora::engine

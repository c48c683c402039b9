/*
 * Maps each haptic kind to a fixed name; the results are string literals, so the caller frees
 * nothing.
 */
#include "engine/haptics/HapticKind.h"

namespace plenora::engine {

const char* HapticKindName(HapticKind kind) {
  switch (kind) {
    case HapticKind::Default: return "Default";
    case HapticKind::Vibrate: return "Vibrate";
    case HapticKind::Light: return "Light";
    case HapticKind::Medium: return "Medium";
    case HapticKind::Heavy: return "Heavy";
    case HapticKind::Selection: return "Selection";
    case HapticKind::Success: return "Success";
    case HapticKind::Warning: return "Warning";
    case HapticKind::Failure: return "Failure";
  }
  // Reached by a value cast from outside the enumerators.
  return "Unknown";
}

}  // namespace plenora::engine

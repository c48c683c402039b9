#pragma once
// Haptic feedback with a global switch: while it is off, Play does nothing on every backend.
#include "engine/haptics/HapticKind.h"

namespace plenora::engine {

class IHaptics {
 public:
  virtual ~IHaptics() = default;

  void Play(HapticKind kind) {
    if (enabled) Perform(kind);
  }
  void SetEnabled(bool value) { enabled = value; }
  bool IsEnabled() const { return enabled; }

 protected:
  virtual void Perform(HapticKind kind) = 0;

 private:
  bool enabled = true;
};

}  // namespace plenora::engine

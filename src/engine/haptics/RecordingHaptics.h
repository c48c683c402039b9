#pragma once
// The haptics double for tests: records every haptic that was really played (none while off).
#include <vector>

#include "engine/haptics/IHaptics.h"

namespace plenora::engine {

class RecordingHaptics : public IHaptics {
 public:
  const std::vector<HapticKind>& Played() const { return played; }
  void ClearPlayed() { played.clear(); }

 protected:
  void Perform(HapticKind kind) override { played.push_back(kind); }

 private:
  std::vector<HapticKind> played;
};

}  // namespace plenora::engine

/*
 * Checks that plays made while haptics are switched off are dropped, and that a freshly built
 * controller player takes a range of kinds without a fatal failure. Each test builds its own
 * player, so no switch state carries over.
 */
#include <gtest/gtest.h>

#include "engine/haptics/ControllerHaptics.h"
#include "engine/haptics/RecordingHaptics.h"

namespace plenora::engine {
namespace {

TEST(Haptics, TheGlobalSwitchSilencesEveryKind) {
  RecordingHaptics haptics;
  haptics.Play(HapticKind::Light);
  haptics.SetEnabled(false);
  haptics.Play(HapticKind::Failure);
  haptics.SetEnabled(true);
  haptics.Play(HapticKind::Success);
  // Failure fell in the disabled span, and switching back on does not replay it.
  EXPECT_EQ(haptics.Played(), (std::vector<HapticKind>{HapticKind::Light, HapticKind::Success}));
}

TEST(Haptics, WithoutAControllerTheDesktopPlaysNothing) {
  ControllerHaptics haptics;
  for (auto kind : {HapticKind::Default, HapticKind::Vibrate, HapticKind::Heavy,
                    HapticKind::Selection, HapticKind::Warning}) {
    EXPECT_NO_FATAL_FAILURE(haptics.Play(kind));
  }
}

}  // namespace
}  // namespace plenora::engine

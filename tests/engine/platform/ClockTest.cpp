/*
 * Checks the two ways a test or a run can set the calendar: a GameClock driven by engine time and
 * a clock installed through Platform.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/clock/FakeClock.h"
#include "engine/platform/clock/GameClock.h"
#include "engine/platform/clock/SystemClock.h"

using namespace plenora::engine;
using namespace std::chrono;

TEST(Clock, TheGameClockStartsAtItsTimeAndRunsWithTheEnginesUnscaledTime) {
  const DateTime start = *ParseLocalDateTime("2026-12-31T23:59:58");
  GameClock clock(start);
  EXPECT_EQ(clock.LocalNow(), start);  // no engine yet
  {
    Engine engine;
    engine.SetTimeScale(0.0f);  // a paused game still runs the calendar's clock
    // 180 steps of 1/60 s make 3 s, which takes 23:59:58 past midnight into the new year.
    for (int i = 0; i < 180; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_EQ(FormatLocalDateTime(clock.LocalNow()), "2027-01-01T00:00:01");
  }
}

TEST(Clock, ThePlatformClockIsTheMachinesUntilAnotherIsInstalled) {
  Platform::Reset();
  const auto machine = SystemClock().LocalNow();
  // The two readings are taken one after the other, so they may differ a little.
  EXPECT_LT(abs(Platform::Clock().LocalNow() - machine), seconds(5));
  auto fake = std::make_shared<FakeClock>(*ParseLocalDateTime("2027-01-03T12:00:00"));
  Platform::UseClock(fake);
  fake->Advance(hours(13));
  EXPECT_EQ(FormatLocalDateTime(Platform::Clock().LocalNow()), "2027-01-04T01:00:00");
  // Takes the fake out again, since the installed clock is shared by later tests.
  Platform::Reset();
}

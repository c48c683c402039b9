#include <gtest/gtest.h>

#include "tutorials/view/Timer.h"

using namespace plenora;

TEST(Timer, APausedTimerCompletesOnItsActiveTimeOnlyAndOnce) {
  Timer timer;
  timer.Duration = 2.0f;
  int completions = 0;
  timer.OnComplete.AddListener(std::function<void()>([&] { ++completions; }));
  timer.Begin();
  for (int i = 0; i < 15; ++i) timer.Tick(0.1f);
  timer.Pause();
  for (int i = 0; i < 30; ++i) timer.Tick(0.1f);
  EXPECT_NEAR(timer.TimePassed(), 1.5f, 1e-4f);
  timer.Continue();
  for (int i = 0; i < 4; ++i) timer.Tick(0.1f);
  EXPECT_EQ(completions, 0);
  timer.Tick(0.11f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(timer.IsCompleted());
  EXPECT_FLOAT_EQ(timer.TimePassed(), 2.0f);
  // It keeps counting while active, but completes again only after Begin or Reset.
  for (int i = 0; i < 30; ++i) timer.Tick(0.1f);
  timer.Complete();
  EXPECT_EQ(completions, 1);
  timer.Continue();  // a completed timer stays as it is
  timer.Reset();
  timer.Tick(2.5f);
  EXPECT_EQ(completions, 2);
}

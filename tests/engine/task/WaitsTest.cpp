/*
 * Checks when suspended coroutine tasks come back as the engine steps, and when work posted from
 * another thread runs. Each test starts a task, which runs at once up to its first wait, then
 * drives frames of fixed length by hand. Results are read from frame counts or from the order of
 * entries in a list, so nothing depends on the wall clock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/task/Awaitables.h"
#include "engine/task/MainThread.h"
#include "engine/task/Task.h"

namespace plenora::engine {
namespace {

constexpr float kDt = 0.25f;  // exact in binary, so frame counts are exact

class WaitsTest : public ::testing::Test {
 protected:
  Engine engine;
  // Steps until `done`; answers the frame count at which it happened (or -1).
  template <class F>
  std::int64_t FrameWhen(F done, int maxFrames = 40) {
    // The condition is tested before each step, so one that already holds costs no frame. The
    // default limit of 40 frames is 10 s; running out answers -1 instead of hanging.
    for (int i = 0; i < maxFrames && !done(); ++i) engine.Step(kDt);
    return done() ? engine.FrameCount() : -1;
  }
};

// The wait is passed by value because parameters are copied into the coroutine frame and survive
// suspension. resumedAt is a reference, so its variable must outlive the task.
Task<void> After(std::function<Task<void>()> wait, std::int64_t& resumedAt) {
  co_await wait();
  resumedAt = Engine::Current()->FrameCount();
}

TEST_F(WaitsTest, NextFrameResumesInTheFollowingFrameOnly) {
  std::vector<std::int64_t> frames;
  // The captures live in this lambda object, not in the coroutine frame, so it must stay alive
  // while the task is suspended.
  auto loop = [&]() -> Task<void> {
    for (int i = 0; i < 3; ++i) {
      co_await NextFrame();
      frames.push_back(engine.FrameCount());
    }
  };
  Task<void> task = loop();
  EXPECT_TRUE(frames.empty());
  FrameWhen([&] { return task.IsCompleted(); });
  EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3})) << "a wait started while resuming waits for the next frame";
}

TEST_F(WaitsTest, DelaysFollowScaledOrUnscaledTime) {
  struct Case {
    const char* name;
    double seconds;
    TimeKind kind;
    float timeScale;
    std::int64_t frame;
  };
  const Case cases[] = {
      {"one second", 1.0, TimeKind::Scaled, 1.0f, 4},
      {"half speed", 1.0, TimeKind::Scaled, 0.5f, 8},
      {"unscaled ignores the scale", 1.0, TimeKind::Unscaled, 0.5f, 4},
      {"paused time still runs unscaled waits", 0.5, TimeKind::Unscaled, 0.0f, 2},
      {"zero waits one frame", 0.0, TimeKind::Scaled, 1.0f, 1},
      {"negative waits one frame", -3.0, TimeKind::Scaled, 1.0f, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Current()->SetTimeScale(c.timeScale);
    const std::int64_t start = engine.FrameCount();
    std::int64_t resumedAt = -1;
    // The inner lambda takes its values as parameters instead of captures, as its closure is gone
    // while the delay is still pending.
    Task<void> task = After([&] { return [](double s, TimeKind k) -> Task<void> { co_await Delay(s, k); }(c.seconds, c.kind); },
                            resumedAt);
    FrameWhen([&] { return task.IsCompleted(); });
    EXPECT_EQ(resumedAt - start, c.frame);
  }
}

TEST_F(WaitsTest, DelaysDueInOneFrameResumeEarliestFirst) {
  std::vector<int> order;
  auto wait = [&](double s, int id) -> Task<void> {
    co_await Delay(s);
    order.push_back(id);
  };
  // At 0.25 s a frame, 0.3 is due in frame 2 but 0.55 and 0.6 both in frame 3, so ids 2 and 1 set
  // the order of due times against the order of starting.
  Task<void> a = wait(0.6, 1), b = wait(0.55, 2), c = wait(0.3, 3);
  FrameWhen([&] { return a.IsCompleted() && b.IsCompleted() && c.IsCompleted(); });
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
}

TEST_F(WaitsTest, WaitUntilChecksOncePerFrameAndPassesFailures) {
  int checks = 0;
  bool ready = false;
  auto wait = [&]() -> Task<void> { co_await WaitUntil([&] { ++checks; return ready; }); };
  Task<void> task = wait();
  // One check is made as the wait begins, then one in each step: 1 + 2 = 3.
  EXPECT_EQ(checks, 1);
  engine.Step(kDt);
  engine.Step(kDt);
  EXPECT_EQ(checks, 3);
  ready = true;
  engine.Step(kDt);
  EXPECT_TRUE(task.IsCompletedSuccessfully());

  auto failing = []() -> Task<void> {
    int n = 0;
    co_await WaitUntil([&] {
      if (++n == 2) throw std::runtime_error("lost the board");
      return false;
    });
  };
  Task<void> broken = failing();
  // The call left n at 1; this step makes it 2, and the exception has to land in the task instead
  // of escaping from Step.
  engine.Step(kDt);
  ASSERT_TRUE(broken.IsFaulted());
  EXPECT_THROW(broken.Result(), std::runtime_error);
}

TEST_F(WaitsTest, MainThreadPostsRunInTheResumeStep) {
  std::atomic<int> posted{0};
  std::vector<std::string> order;
  engine.SetInputHook([&] { order.push_back("input"); });
  std::thread worker([&] {
    MainThread::Post([&] { order.push_back("from worker"); });
    posted = 1;
  });
  worker.join();
  ASSERT_EQ(posted, 1);
  EXPECT_TRUE(order.empty()) << "nothing runs on the worker";
  MainThread::Post([] { throw std::runtime_error("bad reply"); });
  MainThread::Post([&] { order.push_back("after a failing one"); });
  engine.Step(kDt);
  EXPECT_EQ(order, (std::vector<std::string>{"input", "from worker", "after a failing one"}));
}

}  // namespace
}  // namespace plenora::engine

/*
 * Tests the coroutine task type: results, errors, several awaiters, WhenAll, promises completed by
 * hand and tasks nobody awaits. A task runs at once up to its first real wait, and each engine
 * step then resumes those waiting for a frame. Small helper coroutines finish or fail after a
 * known number of steps, so the tests can check the state just before and just after. The last
 * test ends the engine while tasks are still waiting.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scenes.h"
#include "engine/log/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/task/FireAndForget.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/TaskScheduler.h"
#include "engine/task/WhenAll.h"

namespace plenora::engine {
namespace {

class TaskTest : public ::testing::Test {
 protected:
  Engine engine;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(0.25f);
  }
};

// Taking the inner task by value keeps it alive in this coroutine's frame for as long as it waits.
Task<int> Twice(Task<int> inner) { co_return 2 * co_await std::move(inner); }
Task<int> AfterFrames(int frames, int value) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  co_return value;
}
Task<int> FailAfterFrames(int frames) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  throw std::runtime_error("no network");
}

TEST_F(TaskTest, ResultsAndErrorsTravelThroughAwaits) {
  Task<int> ready = Twice(Task<int>::FromResult(21));
  EXPECT_EQ(ready.Result(), 42) << "awaiting a finished task does not wait";

  Task<int> later = Twice(AfterFrames(2, 5));
  EXPECT_FALSE(later.IsCompleted());
  // Result does not block. Asking too early is a logic_error, while a failed task throws its own
  // exception.
  EXPECT_THROW(later.Result(), std::logic_error);
  Frames(2);
  EXPECT_EQ(later.Result(), 10);

  Task<int> failed = Twice(FailAfterFrames(1));
  Frames(1);
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_FALSE(failed.IsCanceled());
  // The error was thrown inside the awaited task and passes through Twice unchanged.
  EXPECT_THROW(failed.Result(), std::runtime_error);

  auto moveOnly = []() -> Task<std::unique_ptr<int>> { co_return std::make_unique<int>(7); };
  // The unique_ptr can only be moved out of the finished task, so this would not compile if
  // awaiting a temporary task copied its result.
  auto take = [&]() -> Task<int> { co_return *co_await moveOnly(); };
  EXPECT_EQ(take().Result(), 7);
}

TEST_F(TaskTest, SeveralAwaitersOfOneTaskAllResume) {
  Task<int> shared = AfterFrames(1, 3);
  int sum = 0;
  auto add = [&](const Task<int>& t) -> Task<void> { sum += co_await t; };
  Task<void> a = add(shared), b = add(shared);
  Frames(1);
  // Both awaiters resume in the same step and each adds 3.
  EXPECT_EQ(sum, 6);
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndKeepsOrder) {
  std::vector<Task<int>> tasks;
  tasks.push_back(AfterFrames(3, 1));
  tasks.push_back(AfterFrames(1, 2));
  tasks.push_back(Task<int>::FromResult(3));
  Task<std::vector<int>> all = WhenAll(std::move(tasks));
  Frames(2);
  EXPECT_FALSE(all.IsCompleted());
  Frames(1);
  // The second task finished first, yet the results follow the order of the list, not of
  // completion.
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

  Task<int> slow = AfterFrames(3, 0);
  // The first task fails on step 1 and the second ends on step 2. The error is held back until
  // then.
  Task<void> mixed = WhenAll(FailAfterFrames(1), AfterFrames(2, 0));
  Frames(1);
  EXPECT_FALSE(mixed.IsCompleted()) << "a failure waits for the rest";
  Frames(1);
  EXPECT_THROW(mixed.Result(), std::runtime_error);
}

TEST_F(TaskTest, CompletionSourceTurnsCallbacksIntoTasks) {
  TaskCompletionSource<std::string> reply;
  std::string seen;
  auto wait = [&]() -> Task<void> { seen = co_await reply.GetTask(); };
  Task<void> task = wait();
  EXPECT_TRUE(reply.TrySetResult("ok"));
  EXPECT_EQ(seen, "ok") << "completing resumes the waiter inside the call";
  // The first outcome stays; later attempts return false and change nothing.
  EXPECT_FALSE(reply.TrySetResult("again"));
  EXPECT_FALSE(reply.TrySetCanceled());

  TaskCompletionSource<void> failed;
  EXPECT_TRUE(failed.TrySetException(std::make_exception_ptr(std::runtime_error("x"))));
  EXPECT_TRUE(failed.GetTask().IsFaulted());

  Task<int> orphan;
  {
    TaskCompletionSource<int> dropped;
    // The inner scope destroys the source with no result set, which cancels its task and, through
    // the await, orphan too.
    orphan = Twice(dropped.GetTask());
  }
  EXPECT_TRUE(orphan.IsCanceled()) << "an abandoned promise does not leave its waiters hanging";
}

TEST_F(TaskTest, FailingFireAndForgetIsLoggedAndTheLoopGoesOn) {
  LogCapture log;
  int frames = 0;
  auto counter = [&]() -> Task<void> {
    // Never ends by itself, so it shows that the loop keeps stepping after another task has
    // failed.
    for (;;) {
      co_await NextFrame();
      ++frames;
    }
  };
  FireAndForget(counter(), "counter");
  FireAndForget(FailAfterFrames(1), "download");
  CancellationTokenSource cancelled;
  cancelled.Cancel();
  // The token is a parameter and not a capture. The lambda object is gone after this statement,
  // whereas parameters are kept in the coroutine's frame.
  FireAndForget([](CancellationToken t) -> Task<void> { co_await Delay(1.0, t); }(cancelled.Token()), "quiet");
  Frames(3);
  EXPECT_TRUE(log.Contains("Task \"download\" failed: no network"));
  EXPECT_FALSE(log.Contains("quiet")) << "cancellation is not a failure";
  EXPECT_EQ(frames, 3);
}

TEST(TaskEngineEnd, DestroysWaitingTasksAndTheirAwaiters) {
  // Sanitizer builds also report a leak or a use after free if this goes wrong.
  auto engine = std::make_unique<Engine>();
  // The pointer is moved into the coroutine below, which leaves its frame as the only owner. The
  // weak pointer then tells whether that frame still exists.
  auto held = std::make_shared<int>(0);
  std::weak_ptr<int> watch = held;
  auto outer = [](std::shared_ptr<int> h) -> Task<void> {
    co_await AfterFrames(100, 0);
    ++*h;
  };
  FireAndForget(outer(std::move(held)), "outer");
  engine->Step(0.25f);
  // Only the inner coroutine waits for a frame. The outer one waits for the inner task, so the
  // scheduler counts one.
  EXPECT_EQ(TaskScheduler::Main().WaitingCount(), 1u);
  EXPECT_FALSE(watch.expired());
  // Ends the engine with 99 of the 100 frames still to go, so both coroutines are destroyed while
  // suspended and the increment after the await never runs.
  engine.reset();
  EXPECT_TRUE(watch.expired()) << "the frames and what they held are gone";
  EXPECT_EQ(TaskScheduler::Main().WaitingCount(), 0u);
}

}  // namespace
}  // namespace plenora::engine

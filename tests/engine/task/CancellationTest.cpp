/*
 * Tests how cancelling a source reaches its callbacks, linked sources and waiting coroutines. The
 * source hands out tokens; whoever holds one can register a callback or pass it to a wait, and
 * Cancel runs the registrations inside the call. A wait that is cancelled throws OperationCanceled
 * into its coroutine. The later tests add an engine whose steps move the waits' time along.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"

namespace plenora::engine {
namespace {

TEST(CancellationTest, CallbacksRunOnceInOrderAndCanBeRemoved) {
  CancellationTokenSource source;
  CancellationToken token = source.Token();
  std::vector<int> calls;
  auto first = token.Register([&] { calls.push_back(1); });
  auto removed = token.Register([&] { calls.push_back(2); });
  auto third = token.Register([&] { calls.push_back(3); });
  removed.Dispose();
  source.Cancel();
  // The second Cancel must do nothing: each remaining callback is counted once in the list below.
  source.Cancel();
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceled);

  auto late = token.Register([&] { calls.push_back(4); });
  EXPECT_EQ(calls.back(), 4) << "registering on a cancelled token runs at once";
  EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
  EXPECT_FALSE(CancellationToken::None().IsCancellationRequested());
}

TEST(CancellationTest, LinkedSourceFollowsAnyParentButNotTheOtherWay) {
  CancellationTokenSource app, screen;
  auto linked = CancellationTokenSource::CreateLinked({app.Token(), screen.Token()});
  // Cancelling the linked source leaves its parents alone.
  linked.Cancel();
  EXPECT_FALSE(app.IsCancellationRequested());

  auto second = CancellationTokenSource::CreateLinked({app.Token(), screen.Token()});
  auto nested = CancellationTokenSource::CreateLinked({second.Token()});
  // One parent is enough. The cancel passes from screen to second and on to nested, within this
  // one call.
  screen.Cancel();
  EXPECT_TRUE(second.IsCancellationRequested());
  EXPECT_TRUE(nested.IsCancellationRequested()) << "links chain";

  // A parent cancelled before the link is made counts as well.
  auto fromCancelled = CancellationTokenSource::CreateLinked({screen.Token()});
  EXPECT_TRUE(fromCancelled.IsCancellationRequested());
}

TEST(CancellationTest, DroppedLinkedSourceStopsListening) {
  CancellationTokenSource parent;
  { auto linked = CancellationTokenSource::CreateLinked({parent.Token()}); }
  parent.Cancel();  // must not reach the dropped source
  SUCCEED();
}

class CancelledWaitsTest : public ::testing::Test {
 protected:
  // As a fixture member it outlives the tasks and sources declared inside a test.
  Engine engine;
};

TEST_F(CancelledWaitsTest, CancellingWakesEveryKindOfWaitAtOnce) {
  CancellationTokenSource source;
  auto token = source.Token();
  int ended = 0;
  // The captures live in this lambda object, not in the coroutine's frame, so the lambda has to
  // outlive the tasks it starts. makeWait is a parameter by value and is therefore kept in the
  // frame.
  auto expectCancel = [&](auto makeWait) -> Task<void> {
    try {
      co_await makeWait();
    } catch (const OperationCanceled&) {
      ++ended;
    }
  };
  Task<void> never;
  std::vector<Task<void>> tasks;
  tasks.push_back(expectCancel([&] { return NextFrame(token); }));
  tasks.push_back(expectCancel([&] { return Delay(100.0, token); }));
  tasks.push_back(expectCancel([&] { return Delay(100.0, TimeKind::Unscaled, token); }));
  tasks.push_back(expectCancel([&] { return WaitUntil([] { return false; }, token); }));
  source.Cancel();
  EXPECT_EQ(ended, 4) << "no frame needed";
  // A step after the cancel shows that no wait is still queued to resume a second time. The tasks
  // end successfully because each one caught its own cancellation.
  engine.Step(0.1f);
  for (auto& t : tasks) EXPECT_TRUE(t.IsCompletedSuccessfully());

  // A cancelled token stops a wait before it starts.
  Task<void> late = expectCancel([&] { return Delay(1.0, token); });
  // Makes five: the four waits woken above and this one, which ended inside the call that started
  // it.
  EXPECT_EQ(ended, 5);
}

TEST_F(CancelledWaitsTest, WaitThatEndsNormallyIsNotCancelledLater) {
  CancellationTokenSource source;
  int resumed = 0;
  auto wait = [&]() -> Task<void> {
    co_await Delay(0.1, source.Token());
    ++resumed;
    // Takes no token on purpose, so if the cancel below still disturbed the task, it could only be
    // through the finished first wait.
    co_await Delay(10.0);
  };
  Task<void> task = wait();
  // 0.2 s covers the 0.1 s delay but not the ten-second one, so the task now sits in its second
  // wait.
  engine.Step(0.2f);
  EXPECT_EQ(resumed, 1);
  source.Cancel();  // its registration went with the first wait
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_EQ(resumed, 1);
}

}  // namespace
}  // namespace plenora::engine

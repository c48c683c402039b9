/*
 * Checks that a task started by a component ends with that component. Bubble and Nested start
 * coroutines that use their own fields and locals; the tests step the engine to a chosen wait,
 * destroy the owner and step again. The waiting coroutine must then receive OperationCanceled
 * while its object still exists, and nothing may resume it later. Progress is written to the
 * fixture, where it can be read after the component has gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scenes.h"
#include "engine/log/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/task/TaskCompletionSource.h"

namespace plenora::engine {
namespace {

// Counts in its own fields after every wait, so a resume into a destroyed object is a
// use-after-free that sanitizer builds catch; `outside` shows how far it got.
struct Bubble : Component {
  // Must be set before Begin, which writes through it unchecked. The reply and caughtCancel
  // pointers may stay null.
  int* outside = nullptr;
  int ticks = 0;
  TaskCompletionSource<int>* reply = nullptr;
  bool* caughtCancel = nullptr;

  Task<int> Helper() {
    co_await Delay(1.0);
    ++ticks;
    co_return ticks;
  }
  void Begin() {
    // The lambda captures this, which holds only as long as the task does not outlive the
    // component.
    StartTask([this]() -> Task<void> {
      try {
        co_await NextFrame();
        ++ticks;
        *outside = ticks;
        co_await Helper();  // a coroutine it calls shares its fate
        *outside = ++ticks;
        if (reply) co_await reply->GetTask();
        *outside = ++ticks;
      } catch (const OperationCanceled&) {
        if (caughtCancel) *caughtCancel = true;
        // Passed on so that the task ends as cancelled and does not look as if it had finished
        // normally.
        throw;
      }
    }, "bubble");
  }
};

// Hands a local of its task to a coroutine it awaits: both must unwind innermost first.
struct Nested : Component {
  std::vector<std::string>* journal = nullptr;
  // Takes a reference to a local in the caller's frame, so this coroutine has to unwind before
  // that frame is destroyed.
  Task<void> Inner(std::string& note) {
    try {
      co_await Delay(5.0);
    } catch (const OperationCanceled&) {
      note += " inner";
      throw;
    }
  }
  void Begin() {
    StartTask([this]() -> Task<void> {
      std::string note = "unwound:";
      try {
        co_await Inner(note);
      } catch (const OperationCanceled&) {
        // By now Inner has added its word to the note. If the outer frame unwound first, the word
        // would be missing.
        journal->push_back(note + " outer");
        throw;
      }
    });
  }
};

class ComponentTaskTest : public ::testing::Test {
 protected:
  Engine engine;
  // Declared after the engine because members are built in order and the scene needs the engine to
  // exist.
  Node* root = Scenes::CreateScene("s").Root();
  int progress = 0;
  bool caught = false;
  Bubble* Make() {
    auto* b = root->CreateChild("bubble")->AddComponent<Bubble>();
    b->outside = &progress;
    b->caughtCancel = &caught;
    return b;
  }
};

TEST_F(ComponentTaskTest, RunsWhileTheComponentLives) {
  Make()->Begin();
  for (int i = 0; i < 5; ++i) engine.Step(0.25f);
  // The first step gives 1 and starts the one-second delay, which takes four more steps of 0.25 s.
  // The helper then raises ticks to 2, and the last two increments give 3 and 4, since no reply is
  // set.
  EXPECT_EQ(progress, 4) << "next frame, then a one-second helper, then the end";
}

TEST_F(ComponentTaskTest, DestroyingTheComponentEndsItsTaskAtItsCurrentWait) {
  LogCapture log;
  Bubble* bubble = Make();
  bubble->Begin();
  engine.Step(0.25f);
  EXPECT_EQ(progress, 1);
  engine.Destroy(bubble->GetNode());
  // Destroy only asks for the removal; the checks come after the step that carries it out.
  engine.Step(0.25f);
  EXPECT_TRUE(caught) << "the task unwinds while the object still exists";
  // Eight steps are two seconds, longer than the helper's delay, so a leftover timer would have
  // fired by now.
  for (int i = 0; i < 8; ++i) engine.Step(0.25f);
  EXPECT_EQ(progress, 1);
  EXPECT_FALSE(log.Contains("bubble")) << "ending with its owner is not a failure";
}

TEST_F(ComponentTaskTest, AReplyArrivingAfterDestructionNeverResumesIntoIt) {
  TaskCompletionSource<int> reply;
  Bubble* bubble = Make();
  bubble->reply = &reply;
  bubble->Begin();
  for (int i = 0; i < 5; ++i) engine.Step(0.25f);
  // Stops at 3, not 4, because the task is now waiting for the reply.
  EXPECT_EQ(progress, 3);
  engine.Destroy(bubble);
  engine.Step(0.25f);
  EXPECT_TRUE(caught);
  reply.TrySetResult(1);  // e.g. an HTTP answer that comes late
  EXPECT_EQ(progress, 3);
}

TEST_F(ComponentTaskTest, NestedTasksUnwindInnermostFirst) {
  std::vector<std::string> journal;
  auto* nested = root->CreateChild("nested")->AddComponent<Nested>();
  nested->journal = &journal;
  nested->Begin();
  engine.Step(0.25f);
  // Destroys the component alone; its node stays.
  engine.Destroy(nested);
  engine.Step(0.25f);
  EXPECT_EQ(journal, (std::vector<std::string>{"unwound: inner outer"}));
}

}  // namespace
}  // namespace plenora::engine

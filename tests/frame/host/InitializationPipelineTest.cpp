/*
 * Drives the initialization pipeline through success, failure, cancellation and repeated calls,
 * then the same path through AppHost with a list from the settings. Steps record their names in a
 * shared list, and a gate can hold one open, so a test can stop the pipeline halfway and look at
 * its state. The delay tests use the scripted clock of Advance, so no real time passes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/task/TaskCompletionSource.h"
#include "frame/host/AppCancellationTokenSource.h"
#include "frame/host/DelayInitializer.h"
#include "frame/host/HostTestSupport.h"
#include "frame/host/InitializationPipeline.h"

using namespace plenora;
using plenora::testing::Advance;

namespace {
// Records its run; waits for `gate` when given one, fails when told to.
struct StepInitializer : IInitializer {
  StepInitializer(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  engine::Task<void> Initialize() override {
    log.push_back(name);
    // Throws out of Initialize before a task exists, unlike a failing gate, whose error travels
    // inside the returned task. The pipeline has to treat both alike.
    if (fail) throw std::runtime_error(name + " failed");
    if (gate) return gate->GetTask();
    return engine::Task<void>::Completed();
  }
  // A reference to the fixture's list, which therefore has to outlive the step.
  std::vector<std::string>& log;
  std::string name;
  bool fail = false;
  // Empty means that the step completes at once. A test creates it with emplace() before the
  // pipeline runs and ends the step through it later.
  std::optional<engine::TaskCompletionSource<void>> gate;
};

struct Pipeline : plenora::testing::HostTest {
  std::shared_ptr<StepInitializer> Step(const std::string& name) {
    auto step = std::make_shared<StepInitializer>(ran, name);
    pipeline.AddInitializer(step);
    return step;
  }
  // Declared before the pipeline, so it is destroyed after the pipeline and the steps that refer
  // to it.
  std::vector<std::string> ran;
  InitializationPipeline pipeline;
};
}  // namespace

TEST_F(Pipeline, RunsEveryInitializerInOrderWaitingForEach) {
  Step("a");
  auto slow = Step("b");
  slow->gate.emplace();
  Step("c");
  auto task = pipeline.Initialize();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(pipeline.State(), InitializationState::InProgress);

  // The rest of the pipeline runs inside this call: "c" has run and the task is complete without
  // any Advance in between.
  slow->gate->TrySetResult();
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(pipeline.State(), InitializationState::Success);
}

TEST_F(Pipeline, RepeatedCallsCompleteAtOnceWithoutRunningAnything) {
  auto slow = Step("a");
  slow->gate.emplace();
  auto first = pipeline.Initialize();
  {
    // The inner scope ends this capture before the next one starts, so each message is looked for
    // in a log of its own.
    engine::LogCapture log;
    auto again = pipeline.Initialize();
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains("[InitializationPipeline] already in progress"));
  }
  slow->gate->TrySetResult();
  engine::LogCapture log;
  EXPECT_TRUE(pipeline.Initialize().IsCompletedSuccessfully());
  EXPECT_TRUE(log.Contains("[InitializationPipeline] already ininitialized"));
  EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
}

TEST_F(Pipeline, AFailureStopsThePipelineForGood) {
  struct Case {
    const char* name;
    std::function<void(StepInitializer&)> breakIt;
    const char* error;
  };
  const Case cases[] = {
      {"throws", [](StepInitializer& s) { s.fail = true; }, "b failed"},
      {"fails later",
       [](StepInitializer& s) {
         s.gate.emplace();
         // The gate has failed before the pipeline starts, so the returned task is faulted by the
         // time Initialize comes back.
         s.gate->TrySetException(std::make_exception_ptr(std::runtime_error("carried")));
       },
       "carried"},
  };
  for (const auto& c : cases) {
    ran.clear();
    // A failed pipeline stays failed, so every case needs a new one, and the list of names is
    // cleared with it.
    pipeline = InitializationPipeline();
    Step("a");
    c.breakIt(*Step("b"));
    Step("c");
    auto task = pipeline.Initialize();
    ASSERT_TRUE(task.IsFaulted()) << c.name;
    try {
      task.Result();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
    EXPECT_EQ(pipeline.State(), InitializationState::Failed);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"})) << c.name;

    engine::LogCapture log;
    // A call after a failure completes successfully without running anything, so callers must look
    // at State() to learn that the pipeline failed.
    EXPECT_TRUE(pipeline.Initialize().IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains("[InitializationPipeline] already failed initialization"));
    EXPECT_EQ(ran.size(), 2u);
  }
}

TEST_F(Pipeline, TheGlobalTokenStopsItAfterTheRunningStep) {
  auto slow = Step("a");
  slow->gate.emplace();
  Step("b");
  auto task = pipeline.Initialize();
  // Cancelling doesn't interrupt "a"; the token takes effect once that step has ended, and "b"
  // never starts.
  AppCancellationTokenSource::Source().Cancel();
  slow->gate->TrySetResult();
  // The source is global and stays cancelled, so a fresh one is put in place for later tests. That
  // comes after the gate opens, since the pipeline must still see the cancelled token.
  AppCancellationTokenSource::Source() = engine::CancellationTokenSource();
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_EQ(pipeline.State(), InitializationState::Failed);
  EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
}

TEST_F(Pipeline, DelayInitializerWaitsItsDelayInWholeMilliseconds) {
  struct Case {
    float delay;
    int milliseconds;
  };
  // The last two delays lie exactly halfway, at 62.5 and 187.5 ms, and go to the even neighbour,
  // 62 and 188.
  for (const Case c : {Case{0.5f, 500}, Case{1.0f, 1000}, Case{0.0625f, 62}, Case{0.1875f, 188}}) {
    DelayInitializer delay(c.delay);
    EXPECT_EQ(delay.DelayMilliseconds(), c.milliseconds) << c.delay;
  }
  EXPECT_EQ(DelayInitializer().DelayMilliseconds(), 1000);

  DelayInitializer half(0.5f);
  auto task = half.Initialize();
  // The clock stops 1 ms short of the 500 ms and then goes 1 ms past them, which pins the delay
  // from both sides.
  Advance(0.499);
  EXPECT_FALSE(task.IsCompleted());
  Advance(0.002);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(Pipeline, AppHostInitializeConfiguresAndRunsTheSettingsList) {
  auto settings = plenora::testing::SettingsWithMask(0);
  settings->initializers.push_back(std::make_shared<DelayInitializer>(0.25f));
  AppHostSettings::Use(settings);
  AppHost::Reset();

  auto task = AppHost::Initialize();
  EXPECT_EQ(AppHost::State(), AppHostState::Configured);
  EXPECT_FALSE(task.IsCompleted());
  Advance(0.3);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  // The cast is unchecked and relies on the default initializer being an InitializationPipeline.
  EXPECT_EQ(static_cast<InitializationPipeline&>(AppHost::Initializer()).State(), InitializationState::Success);
  // Unlike Configure, Initialize may be called again on a configured host and just completes.
  EXPECT_TRUE(AppHost::Initialize().IsCompletedSuccessfully());
}

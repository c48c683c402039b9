/*
 * Drives scene loading and unloading frame by frame and checks when each result becomes visible.
 * The fixture registers builders whose nodes carry a Recorder, so the shared journal shows which
 * hooks ran and in what order. A request returns a task at once, and Await steps the engine until
 * that task completes. Tests that look at a single transition clear the journal just before it.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scenes.h"
#include "engine/log/Log.h"

namespace plenora::engine {
namespace {

using testing::Journal;
using testing::Recorder;

class ScenesTest : public ::testing::Test {
 protected:
  ScenesTest() {
    for (const char* address : {"Map", "Gameplay"}) {
      // The builder runs during a later load, so it captures address by value. That pointer refers
      // to a string literal and stays valid after the loop. The engine member is already
      // constructed when this body runs.
      Scenes::Register(address, [this, address](Node& root) {
        root.CreateChild("content")->AddComponent<Recorder>(journal, address);
      });
    }
  }
  // Steps until the task ends; answers how many frames that took.
  template <class T>
  int Await(const Task<T>& task, int maxFrames = 10) {
    // A task that is already complete gives 0. One that never completes stops at maxFrames, so a
    // broken load fails its test instead of hanging it.
    int frames = 0;
    while (!task.IsCompleted() && frames < maxFrames) {
      engine.Step(1.0f / 60);
      ++frames;
    }
    return frames;
  }
  Journal journal;  // outlives the engine, whose end still writes into it
  Engine engine;
};

TEST_F(ScenesTest, LoadsByAddressInALaterFrame) {
  Task<Scene> load = Scenes::LoadSceneAsync("Map", true);
  EXPECT_FALSE(load.IsCompleted());
  EXPECT_TRUE(journal.empty()) << "nothing is built in the calling frame";
  EXPECT_EQ(Await(load), 1);
  Scene map = load.Result();
  ASSERT_TRUE(map.IsLoaded());
  EXPECT_EQ(map.Address(), "Map");
  EXPECT_EQ(map.Root()->Find("content")->GetComponent<Recorder>()->GetNode()->Path(), "Map/content");
  EXPECT_EQ(Scenes::Find("Map"), map);

  Task<Scene> gameplay = Scenes::LoadSceneAsync("Gameplay", true);
  Await(gameplay);
  EXPECT_EQ(Scenes::LoadedScenes().size(), 2u);
  EXPECT_TRUE(map.IsLoaded()) << "an additive load keeps the others";
}

TEST_F(ScenesTest, UnknownAddressFailsLaterAndIsLogged) {
  LogCapture log;
  Task<Scene> load = Scenes::LoadSceneAsync("Nowhere");
  EXPECT_TRUE(log.Contains("no scene is registered at \"Nowhere\""));
  // The error is logged during the call, but the task still completes in a later frame, so callers
  // see the same timing for success and failure.
  EXPECT_FALSE(load.IsCompleted());
  Await(load);
  EXPECT_FALSE(load.Result().IsValid());
  EXPECT_TRUE(Scenes::LoadedScenes().empty());
}

TEST_F(ScenesTest, SingleLoadReplacesOtherScenesButKeepsKeptNodes) {
  Task<Scene> first = Scenes::LoadSceneAsync("Map", true);
  Await(first);
  Scene map = first.Result();
  Node* kept = map.Root()->CreateChild("music");
  // The node is created inside the scene that is about to be replaced. Without this call it would
  // be destroyed along with that scene.
  ASSERT_TRUE(Scenes::KeepAcrossLoads(kept));
  Handle<Node> keptHandle(kept);
  journal.clear();

  Task<Scene> second = Scenes::LoadSceneAsync("Gameplay", false);
  Await(second);
  EXPECT_FALSE(map.IsValid());
  EXPECT_TRUE(keptHandle.IsAlive());
  EXPECT_EQ(kept->Parent(), engine.KeptRoot());
  ASSERT_EQ(Scenes::LoadedScenes().size(), 1u);
  EXPECT_EQ(Scenes::LoadedScenes()[0].Address(), "Gameplay");
  // The old scene is gone before the new one wakes (and the new one runs in the frame it loads).
  EXPECT_EQ(journal, (Journal{"Map.OnDisable", "Map.OnDestroy", "Gameplay.Awake", "Gameplay.OnEnable", "Gameplay.Start",
                              "Gameplay.Update", "Gameplay.LateUpdate"}));
}

TEST_F(ScenesTest, UnloadCompletesLaterAndRefusesTwice) {
  Task<Scene> load = Scenes::LoadSceneAsync("Map", true);
  Await(load);
  Scene map = load.Result();
  journal.clear();

  Task<bool> unload = Scenes::UnloadSceneAsync(map);
  // Between the request and its completion the scene is valid but not loaded. After completion it
  // is not valid either.
  EXPECT_FALSE(map.IsLoaded()) << "an unloading scene no longer counts as loaded";
  EXPECT_TRUE(map.IsValid());
  LogCapture log;
  // The refused request still returns a task that can be awaited. It ends with false and does not
  // disturb the first unload.
  Task<bool> again = Scenes::UnloadSceneAsync(map);
  EXPECT_TRUE(log.Contains("cannot unload \"Map\""));
  EXPECT_EQ(Await(unload), 1);
  Await(again);
  EXPECT_TRUE(unload.Result());
  EXPECT_FALSE(again.Result());
  EXPECT_FALSE(map.IsValid());
  EXPECT_EQ(journal, (Journal{"Map.OnDisable", "Map.OnDestroy"}));
}

TEST_F(ScenesTest, ThrowingBuilderFailsTheLoad) {
  Scenes::Register("Broken", [](Node& root) {
    // The child is added before the throw, so the load fails with a partly built tree, and no
    // scene may remain in the loaded list.
    root.CreateChild("half");
    throw std::runtime_error("missing asset");
  });
  LogCapture log;
  Task<Scene> load = Scenes::LoadSceneAsync("Broken", true);
  Await(load);
  EXPECT_FALSE(load.Result().IsValid());
  EXPECT_TRUE(log.Contains("building \"Broken\" failed: missing asset"));
  EXPECT_TRUE(Scenes::LoadedScenes().empty());
}

}  // namespace
}  // namespace plenora::engine

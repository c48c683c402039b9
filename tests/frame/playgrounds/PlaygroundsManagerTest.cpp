/*
 * Drives playground changes through an engine that the tests step by hand, and checks how the
 * settings are read from JSON. A test asks the manager to enter a playground, runs a few frames,
 * then looks at the reported result, the current playground and the scenes still open.
 * TestPlayground records what it saw while loading, which shows the order of loading and
 * unloading.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "frame/playgrounds/PlaygroundsManager.h"

#include <nlohmann/json.hpp>

using namespace plenora;

namespace {
struct Marker : engine::Component {};

// A playground whose own objects load as the test says, noting what was open at that moment.
class TestPlayground : public Playground {
 public:
  // Name and scene are the same string, so a test can pass that string to IsOpen as well.
  TestPlayground(std::string scene, bool succeeds) : succeeds_(succeeds) { Settings(PlaygroundSettings{scene, scene}); }
  // Takes its snapshot before reporting, since the callback may carry the change forward. The
  // answer comes within the call, not in a later frame.
  void LoadAdditionalObjects(Callback onLoaded) override {
    openScenesWhenLoading = engine::Scenes::LoadedScenes().size();
    markerFound = GetObject<Marker>(true) != nullptr;
    onLoaded(succeeds_);
  }
  void UnloadAdditionalObjects(Callback onUnloaded) override {
    unloadedObjects = true;
    onUnloaded(true);
  }
  size_t openScenesWhenLoading = 0;
  bool markerFound = false;
  bool unloadedObjects = false;

 private:
  bool succeeds_;
};

class Playgrounds : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only these two names are registered, which is why "NoSuchScene" can stand for a scene that
    // fails to open. The Marker sits on a child, so finding it means searching below the root.
    for (const char* name : {"SceneA", "SceneB"})
      engine::Scenes::Register(name, [](engine::Node& root) { root.CreateChild("Content")->AddComponent<Marker>(); });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0f / 60);
  }
  static bool IsOpen(const char* address) { return static_cast<bool>(engine::Scenes::Find(address)); }

  engine::Engine engine;
  // Declared after the engine, so it is destroyed first, while the engine still exists.
  PlaygroundsManager manager{nullptr};
};
}  // namespace

TEST_F(Playgrounds, TheNewPlaygroundIsUpBeforeTheOldOneUnloads) {
  auto a = std::make_shared<TestPlayground>("SceneA", true);
  std::vector<bool> entered;
  manager.EnterPlayground(a, [&](bool ok) { entered.push_back(ok); });
  Frames(5);
  ASSERT_EQ(entered, std::vector<bool>{true});
  EXPECT_EQ(manager.CurrentPlayground(), a.get());
  EXPECT_TRUE(a->markerFound);

  auto b = std::make_shared<TestPlayground>("SceneB", true);
  manager.EnterPlayground(b, [&](bool ok) { entered.push_back(ok); });
  Frames(5);
  EXPECT_EQ(entered, (std::vector<bool>{true, true}));
  EXPECT_EQ(b->openScenesWhenLoading, 2u);  // A was still open while B set up
  EXPECT_EQ(manager.GetCurrentPlayground<TestPlayground>(), b.get());
  EXPECT_TRUE(a->unloadedObjects);
  EXPECT_FALSE(a->IsLoaded());
  EXPECT_FALSE(IsOpen("SceneA"));
  EXPECT_TRUE(IsOpen("SceneB"));
}

TEST_F(Playgrounds, AFailedEntryUnloadsItsSceneAndKeepsTheCurrentPlayground) {
  auto a = std::make_shared<TestPlayground>("SceneA", true);
  manager.EnterPlayground(a, {});
  Frames(5);

  struct Case {
    const char* scene;
    bool objectsLoad;
  };
  // The two rows fail at different stages: SceneB opens but its own objects report failure, while
  // NoSuchScene has no scene to open even though its objects would succeed.
  for (const Case c : {Case{"SceneB", false}, Case{"NoSuchScene", true}}) {
    auto failing = std::make_shared<TestPlayground>(c.scene, c.objectsLoad);
    std::vector<bool> entered;
    manager.EnterPlayground(failing, [&](bool ok) { entered.push_back(ok); });
    Frames(5);
    EXPECT_EQ(entered, std::vector<bool>{false}) << c.scene;
    EXPECT_FALSE(failing->IsLoaded());
    EXPECT_FALSE(IsOpen(c.scene));
    EXPECT_EQ(manager.CurrentPlayground(), a.get());
    EXPECT_TRUE(IsOpen("SceneA"));
  }
}

TEST_F(Playgrounds, EnteringTheLoadedPlaygroundAgainReportsAtOnce) {
  auto a = std::make_shared<TestPlayground>("SceneA", true);
  manager.EnterPlayground(a, {});
  Frames(5);
  bool again = false;
  // No frame runs between this call and the check, so the callback must fire before LoadAsync
  // returns.
  a->LoadAsync([&](bool ok) { again = ok; });
  EXPECT_TRUE(again);
  EXPECT_EQ(engine::Scenes::LoadedScenes().size(), 1u);
}

TEST(PlaygroundsSettingsTest, ReadsEntriesAndSkipsBrokenOnes) {
  auto s = PlaygroundsSettings::FromJson(nlohmann::json::parse(R"({"availablePlaygrounds": [
      {"playgroundName": "Collection", "sceneName": "Collection"},
      {"playgroundName": 3},
      {"playgroundName": "Gameplay", "sceneName": "Gameplay"},
      {"playgroundName": "Gameplay", "sceneName": "Other"}]})"));
  // Of four entries, the one whose name is a number is dropped. Both "Gameplay" entries stay in
  // the list, and the lookup returns the first, with scene "Gameplay" and not "Other".
  ASSERT_EQ(s.availablePlaygrounds.size(), 3u);
  EXPECT_EQ(s.GetSettings("Gameplay")->SceneName(), "Gameplay");
  EXPECT_EQ(s.GetSettings("Shop"), nullptr);
}

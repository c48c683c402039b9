/*
 * Pins down when the engine calls component hooks: the order inside a frame, what changes during
 * and between frames do, and how activation, destruction, templates and the engine's own end
 * behave. Recorder components append their name and hook to a shared journal; a test makes a
 * change, usually steps a frame, and compares the entries. Most tests empty the journal between
 * steps, so each comparison covers only what happened since the last one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

namespace plenora::engine {
namespace {

using ::testing::ElementsAre;
using testing::Journal;
using testing::Recorder;

class LifecycleTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the engine, whose end still writes into it
  Engine engine;
  // Members are initialised in the order they are declared, so the engine exists before the scene
  // is created. Keep this below it.
  Node* root = Scenes::CreateScene("test").Root();

  Recorder* Add(Node& node, const std::string& name) { return node.AddComponent<Recorder>(journal, name); }
  // Hands over the entries and leaves the journal empty for the next check.
  Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(LifecycleTest, FrameRunsStepsInOrder) {
  Add(*root->CreateChild("a"), "a");
  EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));

  engine.SetInputHook([&] { journal.push_back("input"); });
  engine.SetDrawHook([&] { journal.push_back("draw"); });
  float value = 0;
  // Runs from 0 to 1 in one second, so it is still going after two steps of 0.1 s and shows up in
  // both frames. Its entry falls between Update and LateUpdate.
  Tweens::To<float>([&] { return value; }, [&](float v) { value = v; journal.push_back("tween"); }, 1.0f, 1.0f);
  engine.Step(0.1f);
  EXPECT_THAT(Take(), ElementsAre("input", "a.Start", "a.Update", "tween", "a.LateUpdate", "draw"));
  engine.Step(0.1f);
  EXPECT_THAT(Take(), ElementsAre("input", "a.Update", "tween", "a.LateUpdate", "draw"));
}

TEST_F(LifecycleTest, ChangesDuringUpdateTakeEffectSafely) {
  Node* node = root->CreateChild("n");
  Recorder* first = Add(*node, "first");
  Recorder* disabled = Add(*node, "disabled");
  Recorder* destroyed = Add(*node, "destroyed");
  engine.Step(0.1f);
  Take();

  // Tells later whether the component is gone, which the raw pointer cannot do once the object is
  // deleted.
  Handle<Recorder> handle(destroyed);
  first->duringUpdate = [&] {
    disabled->SetEnabled(false);
    engine.Destroy(destroyed);
    Add(*node, "added");
    // Makes the changes happen once; otherwise the next frame would add yet another component.
    first->duringUpdate = nullptr;
  };
  engine.Step(0.1f);
  // The disabled one stops at once; the destroyed one gets no more updates and goes at the end of
  // the frame; the one added mid-update wakes at once but starts only next frame.
  EXPECT_THAT(Take(), ElementsAre("first.Update", "disabled.OnDisable", "added.Awake", "added.OnEnable",
                                  "first.LateUpdate", "destroyed.OnDisable", "destroyed.OnDestroy"));
  EXPECT_FALSE(handle.IsAlive());
  // first, disabled and added are left: disabling a component does not remove it from its node.
  EXPECT_EQ(node->Components().size(), 3u);

  engine.Step(0.1f);
  // The late arrival gets its Start before any Update of this frame, then is updated after first,
  // in the order of the components.
  EXPECT_THAT(Take(), ElementsAre("added.Start", "first.Update", "added.Update", "first.LateUpdate", "added.LateUpdate"));
}

// The engine keeps its list of components to update from frame to frame while the trees stay
// the same; every kind of change between frames must still show in the next frame.
TEST_F(LifecycleTest, ChangesBetweenFramesShowInTheNextFrame) {
  Node* a = root->CreateChild("a");
  Node* b = root->CreateChild("b");
  Add(*a, "a");
  Add(*b, "b");
  engine.Step(0.1f);
  Take();
  // Steps one frame and keeps the Update entries alone, so the Awake, Start and enable entries
  // caused by the changes do not disturb the comparison.
  auto updates = [&] {
    engine.Step(0.1f);
    Journal seen;
    for (const std::string& entry : Take())
      if (entry.ends_with(".Update")) seen.push_back(entry);
    return seen;
  };
  EXPECT_THAT(updates(), ElementsAre("a.Update", "b.Update"));

  b->SetSiblingIndex(0);
  // Updates follow the order of the tree, parents before children and siblings by index, so moving
  // b to the front puts it first.
  EXPECT_THAT(updates(), ElementsAre("b.Update", "a.Update"));
  a->SetActive(false);
  EXPECT_THAT(updates(), ElementsAre("b.Update"));
  a->SetActive(true);
  Add(*a->CreateChild("c"), "c");
  EXPECT_THAT(updates(), ElementsAre("b.Update", "a.Update", "c.Update"));
  a->Child(0)->SetParent(b);
  // c is now a child of b, so it is updated right after b and before a.
  EXPECT_THAT(updates(), ElementsAre("b.Update", "c.Update", "a.Update"));
  // Takes effect at once, outside a frame, so the kept list must drop b and c before the next
  // step.
  engine.DestroyImmediate(b);  // c goes with it; nothing of them may be called again
  EXPECT_THAT(updates(), ElementsAre("a.Update"));
  engine.DestroyImmediate(a->GetComponent<Recorder>());
  EXPECT_THAT(updates(), ElementsAre());
}

TEST_F(LifecycleTest, DestroyedNodeStaysUntilEndOfFrameWithItsSubtree) {
  Node* parent = root->CreateChild("parent");
  Node* child = parent->CreateChild("child");
  Add(*parent, "p");
  Add(*child, "c");
  Handle<Node> parentHandle(parent), childHandle(child);
  engine.Step(0.1f);
  Take();

  engine.Destroy(parent);
  engine.Destroy(child);  // already going with its parent: destroyed once
  // Destroy only marks the node; outside a frame it lives on until the next step ends.
  EXPECT_TRUE(parentHandle.IsAlive());
  EXPECT_TRUE(parent->IsDestroyPending());
  engine.Step(0.1f);
  // No Update appears for nodes that wait to be destroyed. The whole subtree is disabled first and
  // then destroyed, parent before child in both passes.
  EXPECT_THAT(Take(), ElementsAre("p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"));
  EXPECT_FALSE(parentHandle.IsAlive());
  EXPECT_FALSE(childHandle.IsAlive());
  EXPECT_EQ(parentHandle.Get(), nullptr);
  EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(LifecycleTest, ActivationWakesOnceAndPairsEnableWithDisable) {
  Node* parent = root->CreateChild("parent");
  parent->SetActive(false);
  Node* child = parent->CreateChild("child");
  Recorder* r = Add(*child, "c");
  EXPECT_TRUE(Take().empty()) << "nothing wakes under an inactive parent";

  parent->SetActive(true);
  parent->SetActive(false);
  parent->SetActive(true);
  r->SetEnabled(false);
  r->SetEnabled(false);
  // The first activation wakes the component, the second only enables it again. Of the two calls
  // that disable it, the second changes nothing and adds no entry.
  EXPECT_THAT(Take(), ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable", "c.OnDisable"));

  child->SetActive(false);
  r->SetEnabled(true);  // enabled but its node is inactive: no hook
  EXPECT_TRUE(Take().empty());
  engine.Step(0.1f);
  EXPECT_TRUE(Take().empty()) << "inactive nodes get no Start or Update";
}

TEST_F(LifecycleTest, TemplateWakesAfterItsBuilderFilledIt) {
  Templates::Register("test/recorded", [&](Node& node) {
    auto* r = node.AddComponent<Recorder>(journal, "t");
    // Set after AddComponent has returned, yet Awake must see the 7, so waking has to wait until
    // the builder is done.
    r->setting = 7;
    node.CreateChild("inner")->AddComponent<Recorder>(journal, "inner");
  });
  Node* made = Templates::Instantiate("test/recorded", root);
  ASSERT_NE(made, nullptr);
  // The name is the last part of the template path.
  EXPECT_EQ(made->Name(), "recorded");
  EXPECT_EQ(made->GetComponent<Recorder>()->seenInAwake, 7);
  EXPECT_THAT(Take(), ElementsAre("t.Awake", "t.OnEnable", "inner.Awake", "inner.OnEnable"));
  EXPECT_NE(Templates::Instantiate("test/recorded", root), made) << "each instance is a fresh subtree";
}

TEST_F(LifecycleTest, FailingHooksAndBuildersAreLoggedNotFatal) {
  LogCapture log;
  Node* node = root->CreateChild("n");
  Recorder* thrower = Add(*node, "thrower");
  Add(*node, "other");
  thrower->duringUpdate = [] { throw std::runtime_error("boom"); };
  engine.SetDrawHook([] { throw std::runtime_error("no screen"); });
  engine.Step(0.1f);
  engine.Step(0.1f);
  EXPECT_TRUE(log.Contains("Update failed on test/n: boom"));
  EXPECT_TRUE(log.Contains("draw hook failed: no screen"));
  // Two frames give two updates, so neither the throwing neighbour nor the failing draw hook cost
  // the other component a turn.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "other.Update"), 2);

  Templates::Register("test/broken", [](Node&) { throw std::runtime_error("bad layout"); });
  // A builder that throws, an unknown path and a missing parent all give null and a log line
  // instead of an exception.
  EXPECT_EQ(Templates::Instantiate("test/broken", root), nullptr);
  EXPECT_EQ(Templates::Instantiate("test/missing", root), nullptr);
  Templates::Register("test/plain", [](Node&) {});
  EXPECT_EQ(Templates::Instantiate("test/plain", nullptr), nullptr);
  EXPECT_TRUE(log.Contains("building \"test/broken\" failed: bad layout"));
  EXPECT_TRUE(log.Contains("no template is registered at \"test/missing\""));
  EXPECT_TRUE(log.Contains("\"test/plain\" needs a parent"));
}

// Uses no fixture because the end of the engine is itself under test; the pointer lets it end
// while the journal, declared first, can still be written to and read.
TEST(EngineEnd, RunsDestroyHooksOfEveryLiveNode) {
  Journal journal;
  auto engine = std::make_unique<Engine>();
  EXPECT_EQ(Engine::Current(), engine.get());
  Node* root = Scenes::CreateScene("test").Root();
  Node* kept = root->CreateChild("kept");
  kept->AddComponent<Recorder>(journal, "kept");
  ASSERT_TRUE(Scenes::KeepAcrossLoads(kept));
  root->AddComponent<Recorder>(journal, "scene");
  engine.reset();
  // The scene's nodes go before the kept one, although the kept one woke first. Each is disabled
  // before it is destroyed.
  EXPECT_THAT(journal, ElementsAre("kept.Awake", "kept.OnEnable", "scene.Awake", "scene.OnEnable", "scene.OnDisable",
                                   "scene.OnDestroy", "kept.OnDisable", "kept.OnDestroy"));
  EXPECT_EQ(Engine::Current(), nullptr);
}

}  // namespace
}  // namespace plenora::engine

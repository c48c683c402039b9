/*
 * Checks a pool that hands out idle objects made from a template and creates more when none is
 * idle. Initialize fills the pool under a parent node, Collect takes the first idle object in list
 * order, and Release makes it idle again. The tests also cover names, positions, creation
 * callbacks, a pool that may not grow, and objects that cannot be made or are destroyed elsewhere.
 */
#include "board/pool/Pooling.h"

#include <gtest/gtest.h>

#include "board/pool/PoolingObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"

using namespace plenora;
using engine::Vec2;

namespace {

// The pool puts this name before the object's number, giving "Cell 0"; a plain PoolingObject gets
// the number alone.
class Cell : public PoolingObject {
 public:
  std::string ObjectName() const override { return "Cell "; }
};

class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Templates::Register("test/PooledEntry", [](engine::Node& root) { root.AddComponent<PoolingObject>(); });
    engine::Templates::Register("test/Cell", [](engine::Node& root) { root.AddComponent<Cell>(); });
    // Adds no PoolingObject, so a node made from it has nothing the pool can manage.
    engine::Templates::Register("test/Plain", [](engine::Node&) {});
    list = engine::Scenes::CreateScene("pool-test").Root()->CreateChild("List");
    // Away from the origin, so that mixing up local and world positions would show.
    list->Transform().SetAnchoredPosition({100, 50});
  }

  // Declared before the pool, so it is built first and destroyed after it.
  engine::Engine engine;
  engine::Node* list = nullptr;
  Pooling<PoolingObject> pool;
};

TEST_F(PoolTest, HandsOutObjectsInListOrderThenMakesMoreNamedByCount) {
  // The last argument says whether the objects start in use.
  pool.Initialize(3, "test/PooledEntry", list, false);
  ASSERT_EQ(pool.Count(), 3);
  for (PoolingObject* object : pool.Objects()) {
    EXPECT_FALSE(object->IsUsing());
    EXPECT_FALSE(object->GetNode()->ActiveSelf());
  }
  std::vector<PoolingObject*> made;
  // Added after Initialize, so it records only objects made later on demand.
  pool.AddOnObjectCreationCallBack(Callback<PoolingObject*>::FromFunction([&](PoolingObject* o) { made.push_back(o); }));
  for (int i = 0; i < 3; ++i) {
    PoolingObject* taken = pool.Collect();
    EXPECT_EQ(taken, pool[i]);
    EXPECT_TRUE(taken->IsUsing());
    EXPECT_TRUE(taken->GetNode()->ActiveSelf());
  }
  EXPECT_TRUE(made.empty());
  PoolingObject* fourth = pool.Collect();
  ASSERT_NE(fourth, nullptr);
  // The name is the count before the object was added: three existed, so it is "3".
  EXPECT_EQ(fourth->GetNode()->Name(), "3");
  EXPECT_EQ(pool.Count(), 4);
  EXPECT_EQ(made, std::vector<PoolingObject*>{fourth});
  EXPECT_EQ(fourth->GetNode()->Parent(), list);
}

TEST_F(PoolTest, ReleasedObjectsAreReusedAndStatesAreListedInOrder) {
  pool.Initialize(3, "test/PooledEntry", list, true);
  EXPECT_EQ(pool.GetAllWithState(true).size(), 3u);
  // Released as 2, then 0, yet listed and reused as 0, then 2: list order decides, not the order
  // of release.
  pool.Release(pool[2]);
  pool.Release(pool[0]);
  // Releasing null is allowed and changes nothing.
  pool.Release(nullptr);
  EXPECT_EQ(pool.GetAllWithState(false), (std::vector<PoolingObject*>{pool[0], pool[2]}));
  EXPECT_EQ(pool.GetAllWithState(true), std::vector<PoolingObject*>{pool[1]});
  EXPECT_EQ(pool.Collect(), pool[0]);
  EXPECT_EQ(pool.Count(), 3);
}

TEST_F(PoolTest, AnswersNoneWhenFullAndNoMoreMayBeMade) {
  pool.createMoreIfNeeded = false;
  pool.Initialize(1, "test/PooledEntry", list, true);
  EXPECT_EQ(pool.Collect(), nullptr);
  EXPECT_EQ(pool.Count(), 1);
  // Without a count the pool starts over empty, dropping the object it listed before. As it still
  // may not grow, Collect has nothing to give.
  pool.Initialize("test/PooledEntry", list);
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(pool.Collect(), nullptr);
}

TEST_F(PoolTest, PlacesTakenObjectsUnderTheGivenParentAtWorldOrLocalPositions) {
  engine::Node* other = list->Parent()->CreateChild("Other");
  other->Transform().SetAnchoredPosition({-200, 0});
  // The extra vector is the start position, local to the parent.
  pool.Initialize(2, "test/PooledEntry", list, {7, 9}, false);
  EXPECT_EQ(pool[0]->GetNode()->Transform().LocalPosition(), (Vec2{7, 9}));

  // With false the position is in world space, so it stays (10, 20) although the parent sits at x
  // = -200.
  PoolingObject* atWorld = pool.Collect(other, Vec2{10, 20}, false);
  EXPECT_EQ(atWorld->GetNode()->Parent(), other);
  EXPECT_EQ(atWorld->GetNode()->Transform().WorldPosition(), (Vec2{10, 20}));

  // A null parent means the one given to Initialize.
  PoolingObject* atLocal = pool.Collect(nullptr, Vec2{10, 20}, true);
  EXPECT_EQ(atLocal->GetNode()->Parent(), list);
  EXPECT_EQ(atLocal->GetNode()->Transform().LocalPosition(), (Vec2{10, 20}));

  // Both objects are taken, so a third is made; with no position given it gets the start position.
  PoolingObject* atStart = pool.Collect(nullptr, std::nullopt, true);  // a new one
  EXPECT_EQ(atStart->GetNode()->Transform().LocalPosition(), (Vec2{7, 9}));
}

TEST_F(PoolTest, CreationCallbacksAreRemovedByTheSameCallback) {
  pool.Initialize("test/PooledEntry", list);
  int calls = 0;
  auto count = Callback<PoolingObject*>::FromFunction([&](PoolingObject*) { ++calls; });
  pool.AddOnObjectCreationCallBack(count);
  // The pool is empty and nothing is released, so both Collect calls create an object; one call
  // counted means the removal worked.
  pool.Collect();
  pool.RemoveOnObjectCreationCallBack(count);
  pool.Collect();
  EXPECT_EQ(calls, 1);
}

TEST_F(PoolTest, NamesComeFromTheObjectsOwnName) {
  Pooling<Cell> cells;
  cells.Initialize(2, "test/Cell", list, false);
  EXPECT_EQ(cells[0]->GetNode()->Name(), "Cell 0");
  EXPECT_EQ(cells[1]->GetNode()->Name(), "Cell 1");
}

TEST_F(PoolTest, ABrokenTemplateOrADestroyedObjectNeverCrashes) {
  engine::LogCapture log;
  pool.Initialize(2, "test/Plain", list, false);
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(pool.Collect(), nullptr);
  EXPECT_TRUE(log.Contains("test/Plain"));

  // This key was never registered, which must end like a template without the component: no
  // object, no crash.
  pool.Initialize(2, "test/Missing", list, false);
  EXPECT_EQ(pool.Collect(), nullptr);

  pool.Initialize(2, "test/PooledEntry", list, false);
  // Destroyed behind the pool's back. The pool must forget it, leaving 2 - 1 = 1, and hand out the
  // survivor.
  engine::Engine::Current()->DestroyImmediate(pool[0]->GetNode());
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_NE(pool.Collect(), nullptr);
}

}  // namespace

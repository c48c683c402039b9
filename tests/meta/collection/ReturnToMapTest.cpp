#include <gtest/gtest.h>

#include "frame/ui/UIManager.h"
#include "game/playgrounds/GameplayPlayground.h"
#include "meta/collection/MapHarness.h"

namespace plenora::testing {
namespace {

engine::Node* Find(const char* scene, const char* name) {
  engine::Node* root = engine::Scenes::Find(scene).Root();
  return root ? root->FindDescendant(name) : nullptr;
}

// From the map into a level and back through the return button and the pause view's leave
// button: the map is built again, with its blocks.
TEST(ReturnToMap, TheReturnButtonLeadsBackToAFilledMap) {
  MapHarness map({{"1", 0, {"crystal", "heart", "fish"}}});
  map.Tap(*map.ButtonOf("heart")->GetNode());
  ASSERT_TRUE(map.StepUntil([] { return Director::Playgrounds()->GetCurrentPlayground<GameplayPlayground>(); }));
  map.Step(30);

  engine::Node* back = Find("Gameplay", "ReturnButton");
  ASSERT_NE(back, nullptr);
  map.Tap(*back);
  map.Step(30);
  engine::Node* leave = Find("Gameplay", "Leave");
  ASSERT_NE(leave, nullptr);
  map.Tap(*leave);

  ASSERT_TRUE(map.StepUntil([&] { return map.Map() != nullptr; }, 300));
  map.Step(120);
  EXPECT_NE(map.ButtonOf("fish"), nullptr) << "the map's blocks are filled";
  EXPECT_EQ(engine::Scenes::Find("Gameplay").Root(), nullptr) << "the level's scene is gone";
  EXPECT_EQ(Director::UI()->Loaders().Count(), 0) << "the curtain is lifted";
}

}  // namespace
}  // namespace plenora::testing

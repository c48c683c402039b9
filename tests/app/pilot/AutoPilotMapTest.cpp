#include <gtest/gtest.h>

#include "app/AutoPilot.h"
#include "engine/input/InputState.h"
#include "meta/collection/MapHarness.h"

namespace plenora::testing {
namespace {

// On the map the pilot goes for the first unfinished level, whether it shows near the top or
// only after the map has been dragged down to it.
TEST(AutoPilotOnTheMap, TapsTheNextLevelOrDragsTheMapTowardIt) {
  const std::vector<std::string> ids = {"crystal", "heart", "fish", "apple", "house", "mushroom", "icecream",
                                        "catface", "sunset", "tulip", "owl", "cupcake", "penguin", "balloon"};
  for (const int done : {4, 11}) {
    MapHarness map({{"1", 0, ids}}, [&](Inventory& inventory) {
      for (int i = 0; i < done; ++i) inventory.CompleteLevel(ids[i], false);
    });
    map.Step(10);
    auto* pilot = map.SceneRoot()->CreateChild("Pilot")->AddComponent<AutoPilot>();
    map.backend->SetInputFeed([pilot](engine::InputState& state) { pilot->Feed(state); });
    const std::string next = ids[done];
    EXPECT_TRUE(map.StepUntil([&] { return Director::Inventory()->LastStartedCollectionLevelId() == next; }, 900))
        << next;
    map.backend->SetInputFeed({});
  }
}

// A returning player's map opens at the top, where every picture is done and the next block is
// not built yet: the pilot drags on down to it.
TEST(AutoPilotOnTheMap, DragsPastAFinishedBlockToTheNextOne) {
  const std::vector<std::string> first = {"crystal", "heart", "fish", "apple", "house", "mushroom", "icecream", "catface"};
  const std::vector<std::string> second = {"sunset", "tulip", "owl", "cupcake"};
  MapHarness map({{"1", 0, first}, {"2", 0, second}}, [&](Inventory& inventory) {
    for (const std::string& id : first) inventory.CompleteLevel(id, false);
  });
  map.Step(10);
  auto* pilot = map.SceneRoot()->CreateChild("Pilot")->AddComponent<AutoPilot>();
  map.backend->SetInputFeed([pilot](engine::InputState& state) { pilot->Feed(state); });
  EXPECT_TRUE(map.StepUntil([&] { return Director::Inventory()->LastStartedCollectionLevelId() == "sunset"; }, 900));
  map.backend->SetInputFeed({});
}

}  // namespace
}  // namespace plenora::testing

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

}  // namespace
}  // namespace plenora::testing

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "meta/collection/MapHarness.h"

namespace plenora {
namespace {

using plenora::testing::MapHarness;

// Top and bottom world edges of a node's rectangle, in screen pixels (y down).
struct Edges {
  float top, bottom;
};
Edges ScreenEdges(engine::Node& node) {
  auto* canvas = node.GetComponentInParent<engine::Canvas>()->RootCanvas();
  const auto corners = node.Transform().WorldCorners();  // bottom-left, top-left, ...
  return {canvas->WorldToScreen(corners[1]).y, canvas->WorldToScreen(corners[0]).y};
}

TEST(MapSafeArea, TheHeaderSitsBelowANotchWithItsGroundUnderItAndTheTabBarGrowsOverAHomeBar) {
  struct Case {
    engine::PixelRect safe;
    float notch, homeBar;
  };
  float tabTopGap = 0, tabHeight = 0;
  for (const Case& c : {Case{{}, 0, 0}, Case{{0, 60, 540, 870}, 60, 30}}) {
    engine::HeadlessOptions screen;
    screen.safeArea = c.safe;
    MapHarness map({{"1", 0, {"crystal", "heart"}}}, {}, {}, true, screen);
    map.Step(5);
    engine::Node* root = map.SceneRoot();
    const Edges header = ScreenEdges(*root->FindDescendant("Header"));
    const Edges ground = ScreenEdges(*root->FindDescendant("Ground"));
    const Edges bar = ScreenEdges(*root->FindDescendant("TabBar"));
    const Edges tab = ScreenEdges(*root->FindDescendant("CollectionTab"));
    EXPECT_NEAR(header.top, c.notch, 1.0f);
    EXPECT_NEAR(ground.top, 0.0f, 1.0f);          // the ground reaches the screen's top
    EXPECT_NEAR(ground.bottom, header.bottom, 1.0f);
    EXPECT_NEAR(bar.bottom, 960.0f, 1.0f);
    const float rise = c.homeBar > 0 ? 40.0f * (540.0f / 1080.0f) : 0.0f;  // canvas units to pixels
    EXPECT_NEAR(bar.bottom - bar.top, 210.0f * 0.5f + rise, 1.0f);
    // The tabs keep their place under the bar's top and their height, above the home bar.
    if (c.homeBar == 0) {
      tabTopGap = tab.top - bar.top;
      tabHeight = tab.bottom - tab.top;
    }
    EXPECT_NEAR(tab.top - bar.top, tabTopGap, 1.0f);
    EXPECT_NEAR(tab.bottom - tab.top, tabHeight, 1.0f);
  }
}

}  // namespace
}  // namespace plenora

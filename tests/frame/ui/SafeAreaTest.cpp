/*
 * Checks the components that keep UI clear of notches and home bars. A test writes a screen size
 * and safe area into the global input state, builds a subtree under a 1000 x 2000 parent, and
 * reads the anchors, sizes and positions that result. Most checks follow directly after the
 * subtree joins the scene, without a frame, so the layout must be applied on waking. The
 * compensator test also steps the engine to follow a later change.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "frame/ui/safearea/SafeAreaCompensator.h"
#include "frame/ui/safearea/SafeAreaFitter.h"
#include "frame/ui/safearea/SafeAreaHelper.h"
#include "frame/ui/safearea/SafeAreaRectsController.h"

namespace plenora {
namespace {

using engine::PixelRect;
using engine::Vec2;

// Safe areas are given as the platform reports them: pixels, y down from the top edge.
class SafeAreaTest : public ::testing::Test {
 protected:
  SafeAreaTest() { Screen(1000, 2000, {0, 0, 1000, 2000}); }
  // The input state is global and outlives the fixture, so it is reset here to keep one test's
  // screen out of the next.
  ~SafeAreaTest() override { engine::Input::Write() = engine::InputState{}; }

  static void Screen(int w, int h, PixelRect safe) { engine::Input::Write().SetScreen({w, h}, 0, safe); }
  // A 1000 x 2000 parent in a live scene; `fill` sets fields before the subtree wakes.
  template <class F>
  engine::Node* Live(F fill) {
    // Built detached and adopted last, because the components read their fields when they wake.
    // Anything set after Live returns would miss the first layout.
    auto parent = std::make_unique<engine::Node>("Parent");
    parent->Transform().SetSizeDelta({1000, 2000});
    fill(*parent);
    return scene->AdoptChild(std::move(parent));
  }
  static void ExpectVec(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  }

  engine::Engine engine;
  engine::Node* scene = engine::Scenes::CreateScene("safe").Root();
};

// One safe area with the fitter's settings and the anchors expected from them. Anchors are
// fractions of the screen with y up, while the safe area has y down, so the top margin affects
// anchorMax.y and the bottom margin anchorMin.y.
struct FitterCase {
  const char* name;
  PixelRect safe;
  bool ignoreBottom;
  bool ignoreSides;
  bool restricted;  // the default restrictions; off means none at all
  Vec2 anchorMin;
  Vec2 anchorMax;
};

TEST_F(SafeAreaTest, FitterAnchorsToTheSafeAreaWithinItsRestrictions) {
  // For the safe area {0, 100, 1000, 1840} the bottom margin is 2000 - 100 - 1840 = 60, so
  // anchorMin.y is 60 / 2000 = 0.03 and anchorMax.y is 1 - 100 / 2000 = 0.95. At the sides, 80 /
  // 1000 gives 0.08 and 920 / 1000 gives 0.92.
  const FitterCase cases[] = {
      {"whole screen safe", {0, 0, 1000, 2000}, false, false, true, {0, 0}, {1, 1}},
      {"notch on top", {0, 100, 1000, 1900}, false, false, true, {0, 0}, {1, 0.95f}},
      {"notch and home bar", {0, 100, 1000, 1840}, false, false, true, {0, 0.03f}, {1, 0.95f}},
      {"home bar ignored", {0, 100, 1000, 1840}, true, false, true, {0, 0}, {1, 0.95f}},
      {"sides kept by default restrictions", {80, 0, 840, 2000}, false, false, true, {0, 0}, {1, 1}},
      {"sides without restrictions", {80, 0, 840, 2000}, false, false, false, {0.08f, 0}, {0.92f, 1}},
      {"sides ignored", {80, 40, 840, 1960}, false, true, false, {0, 0}, {1, 0.98f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Screen(1000, 2000, c.safe);
    SafeAreaFitter* fitter = nullptr;
    int refreshed = 0;
    Live([&](engine::Node& parent) {
      fitter = parent.CreateChild("Fitter")->AddComponent<SafeAreaFitter>();
      fitter->ignoreBottom = c.ignoreBottom;
      fitter->ignoreSides = c.ignoreSides;
      if (!c.restricted) {
        // The restrictions cap anchorMin from above and hold anchorMax up from below. Anchors lie
        // between 0 and 1, so a cap of 1 and a floor of 0 restrict nothing.
        fitter->minAnchorRestriction = {1, 1};
        fitter->maxAnchorRestriction = {0, 0};
      }
      // Added before the subtree wakes, so the first refresh is counted. It must come exactly
      // once.
      fitter->Refreshed.AddListener([&] { ++refreshed; });
    });
    ExpectVec(fitter->Transform().AnchorMin(), c.anchorMin);
    ExpectVec(fitter->Transform().AnchorMax(), c.anchorMax);
    EXPECT_EQ(refreshed, 1);
  }
}

TEST_F(SafeAreaTest, CompensatorReachesBackUnderTheEdgeTheFitterGaveUp) {
  Screen(1000, 2000, {0, 100, 1000, 1840});  // 100 px notch, 60 px home bar
  SafeAreaFitter* fitter = nullptr;
  SafeAreaCompensator* top = nullptr;
  SafeAreaCompensator* bottom = nullptr;
  Live([&](engine::Node& parent) {
    engine::Node* fitted = parent.CreateChild("Fitter");
    // With no size delta the fitter is exactly as large as its anchors span, 0.95 - 0.03 = 0.92 of
    // 2000, which is 1840.
    fitted->Transform().SetSizeDelta({0, 0});
    fitter = fitted->AddComponent<SafeAreaFitter>();
    fitter->minAnchorRestriction = {1, 1};
    fitter->maxAnchorRestriction = {0, 0};
    // Both children are made alike. The first stays in the default mode, and the second is
    // switched to Bottom after the loop, still before waking.
    for (auto* out : {&top, &bottom}) {
      engine::Node* child = fitted->CreateChild("Background");
      child->Transform().Stretch();
      *out = child->AddComponent<SafeAreaCompensator>();
      (*out)->safeAreaFitter = fitter;
    }
    bottom->compensationMode = SafeAreaCompensationMode::Bottom;
  });
  // The fitter is 1840 high; its parent 2000.
  EXPECT_NEAR(fitter->Transform().Size().y, 1840.0f, 1e-2f);
  // The default mode adds both margins, 100 + 60 = 160, and moves up by half of that, 80, so the
  // growth goes upwards. Bottom mode adds 60 and moves down by 30.
  EXPECT_NEAR(top->Transform().Size().y, 2000.0f, 1e-2f) << "grows by everything the fitter gave up";
  ExpectVec(top->Transform().AnchoredPosition(), {0, 80});
  EXPECT_NEAR(bottom->Transform().Size().y, 1900.0f, 1e-2f) << "grows down by the home bar";
  ExpectVec(bottom->Transform().AnchoredPosition(), {0, -30});

  // The safe area changes (the phone turns): the fitter refreshes and the compensators follow.
  Screen(1000, 2000, {0, 0, 1000, 2000});
  // The new safe area takes effect while frames run, and the compensators depend on the fitter's
  // refresh, so two frames are given.
  engine.Step(0.016f);
  engine.Step(0.016f);
  // This 2000 is now the fitter's own full height with nothing added. Compensation left over from
  // before would make it 2160.
  EXPECT_NEAR(top->Transform().Size().y, 2000.0f, 1e-2f);
  ExpectVec(top->Transform().AnchoredPosition(), {0, 0});
  ExpectVec(bottom->Transform().AnchoredPosition(), {0, 0});
}

TEST_F(SafeAreaTest, HelperShrinksByTheUnsafeMarginsInCanvasUnits) {
  // 540 x 960 pixels show the 1080 x 1920 canvas at half size: one pixel is two units.
  Screen(540, 960, {20, 44, 500, 882});  // 20 + 20 px at the sides, 44 on top, 34 below
  // Must exist before Live, because the helper writes its log line while waking.
  engine::LogCapture log;
  SafeAreaHelper* helper = nullptr;
  Live([&](engine::Node& parent) {
    parent.AddComponent<engine::Canvas>();
    helper = parent.CreateChild("Content")->AddComponent<SafeAreaHelper>();
  });
  // The margins are (20 + 20) * 2 = 80 across and (44 + 34) * 2 = 156 down.
  ExpectVec(helper->Transform().SizeDelta(), {-80, -156});
  // The logged y is 34, the distance from the bottom edge, and not the 44 given from the top.
  EXPECT_TRUE(log.Contains("Safe area rect: (x:20, y:34, width:500, height:882)"));
}

TEST_F(SafeAreaTest, RectsControllerMovesItsTargetsOnlyAboveAnUnsafeBottom) {
  struct Case {
    PixelRect safe;
    bool topElement;
    Vec2 position;
    Vec2 sizeDelta;
  };
  // The bottom margin, 0 or 60 here, only decides whether anything happens. The move is the fixed
  // deltaY of 40 in the direction topElement picks, and the size shrinks by sizeDeltaModify, from
  // 100 x 100 to 90 x 80.
  const Case cases[] = {
      {{0, 100, 1000, 1900}, true, {0, 0}, {100, 100}},   // nothing below: untouched
      {{0, 100, 1000, 1840}, true, {0, -40}, {90, 80}},   // a top bar moves down
      {{0, 100, 1000, 1840}, false, {0, 40}, {90, 80}},   // a bottom bar moves up
  };
  for (const auto& c : cases) {
    Screen(1000, 2000, c.safe);
    engine::Node* target = nullptr;
    int applied = 0;
    Live([&](engine::Node& parent) {
      target = parent.CreateChild("Bar");
      auto* controller = parent.AddComponent<SafeAreaRectsController>();
      controller->targetRects = {&target->Transform()};
      controller->deltaY = 40;
      controller->topElement = c.topElement;
      controller->changeSizeDelta = true;
      controller->sizeDeltaModify = {10, 20};
      controller->onAppliedSafeArea.push_back([&] { ++applied; });
    });
    ExpectVec(target->Transform().AnchoredPosition(), c.position);
    ExpectVec(target->Transform().SizeDelta(), c.sizeDelta);
    // A height of 1840 marks the rows with an unsafe bottom. In the other row the callback must
    // stay silent as well.
    EXPECT_EQ(applied, c.safe.height == 1840 ? 1 : 0);
  }
}

}  // namespace
}  // namespace plenora

/*
 * Checks the mapping between window pixels and canvas units, first as plain arithmetic, then
 * through a live canvas. The parameterised cases compare scale and canvas size for several window
 * shapes and convert a point there and back. The fixture tests resize a window, run a frame and
 * project element corners and screen points through the canvas.
 */
#include "engine/ui/CanvasScaling.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace plenora::engine {
namespace {

// Window size in pixels, with the scale in pixels per canvas unit and the canvas size that should
// follow.
struct WindowCase {
  int width, height;
  float scale;
  Vec2 size;
};

class CanvasScalingCases : public testing::TestWithParam<WindowCase> {};

TEST_P(CanvasScalingCases, KeepsTheWholeReferenceVisible) {
  const WindowCase& c = GetParam();
  const CanvasScaling s = CanvasScaling::For(PixelSize{c.width, c.height});
  EXPECT_FLOAT_EQ(s.scale, c.scale);
  EXPECT_NEAR(s.size.x, c.size.x, 0.01f);
  // The vertical axis flips: screen y grows downwards from the top, canvas y upwards from the
  // bottom.
  EXPECT_NEAR(s.size.y, c.size.y, 0.01f);
  // The window's top-left pixel is the canvas's top-left corner; the round trip is exact.
  EXPECT_NEAR(s.ScreenToCanvas({0, 0}).y, s.size.y, 0.01f);
  const Vec2 p{321, 654};
  EXPECT_NEAR(s.ScreenToCanvas(s.CanvasToScreen(p)).x, p.x, 1e-3f);
  EXPECT_NEAR(s.ScreenToCanvas(s.CanvasToScreen(p)).y, p.y, 1e-3f);
}

// The scale is the smaller of width / 1080 and height / 1920, so the reference area fits. For
// 1920x1080 that is min(1.78, 0.5625), and the canvas becomes 1920 / 0.5625 = 3413.33 wide. A
// zero-sized window falls back to scale 1 and the reference size, which avoids dividing by zero.
INSTANTIATE_TEST_SUITE_P(Windows, CanvasScalingCases,
                         testing::Values(WindowCase{1080, 1920, 1.0f, {1080, 1920}},
                                         WindowCase{540, 960, 0.5f, {1080, 1920}},
                                         WindowCase{1080, 2400, 1.0f, {1080, 2400}},      // tall phone: taller canvas
                                         WindowCase{1920, 1080, 0.5625f, {3413.33f, 1920}},  // desktop: wider canvas
                                         WindowCase{0, 0, 1.0f, {1080, 1920}}));           // minimised

class CanvasOnScreen : public UiFixture {};

TEST_F(CanvasOnScreen, ElementsFollowTheWindowSize) {
  Node* corner = canvas->GetNode()->CreateChild("corner");
  // Anchors and pivot all at the top right keep that corner of the element on the canvas's corner
  // at any size.
  corner->Transform().SetAnchors({1, 1}, {1, 1});
  corner->Transform().SetPivot({1, 1});
  corner->Transform().SetSizeDelta({100, 100});
  for (const PixelSize window : {PixelSize{216, 384}, PixelSize{800, 450}, PixelSize{300, 900}}) {
    backend.Resize(window.width, window.height);
    // The canvas takes up the new window size during a frame, so one must run before measuring.
    backend.Run(engine, 1);
    // The top-right corner of the element is the top-right pixel of the window, whatever its shape.
    const Vec2 screen = canvas->WorldToScreen(corner->Transform().WorldCorners()[2]);
    EXPECT_NEAR(screen.x, window.width, 0.01f) << window.width << "x" << window.height;
    EXPECT_NEAR(screen.y, 0, 0.01f) << window.width << "x" << window.height;
    EXPECT_NEAR(canvas->Transform().GetRect().width, canvas->Size().x, 0.01f);
  }
}

TEST_F(CanvasOnScreen, ScreenPointsProjectIntoAnElementsOwnSpace) {
  Node* board = canvas->GetNode()->CreateChild("board");
  board->Transform().SetAnchoredPosition({100, 0});  // centred on the canvas, then moved right
  board->Transform().SetLocalScale({2, 2});
  Vec2 local;
  // The point lies 50 right and 20 above the board's centre; the scale of 2 halves that to 25 and
  // 10.
  ASSERT_TRUE(Canvas::TryScreenToLocal(*board, Screen(540 + 100 + 50, 960 + 20), local));
  EXPECT_NEAR(local.x, 25, 0.01f);
  EXPECT_NEAR(local.y, 10, 0.01f);
  // A zero scale cannot be inverted, so there is no local point to report.
  board->Transform().SetLocalScale({0, 0});
  EXPECT_FALSE(Canvas::TryScreenToLocal(*board, Screen(0, 0), local));
  Node loose("loose");  // under no canvas
  EXPECT_FALSE(Canvas::TryScreenToLocal(loose, Screen(0, 0), local));
}

}  // namespace
}  // namespace plenora::engine

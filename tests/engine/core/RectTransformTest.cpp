/*
 * Checks how a rectangle is derived from anchors, pivot, offset and size delta, and how it is
 * mapped to world space through scaled and rotated parents. A table covers the anchor arithmetic
 * against one fixed parent. The later tests compose transforms, change ancestors after a position
 * has been read, and run the inverse mapping. Positions are compared with a small tolerance
 * because rotation brings in rounding.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"

namespace plenora::engine {
namespace {

constexpr float kEps = 1e-3f;

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, kEps);
  EXPECT_NEAR(actual.y, expected.y, kEps);
}

// The size is the anchor span times the parent's size, plus sizeDelta. The pivot sits at its own
// fraction of the anchor span, moved by anchoredPosition. In "right half, pivot right" the width
// is 0.5 * 1000 = 500, the anchors span x from 0 to 500, and pivot 1 with offset -10 gives x =
// 490. The rectangle then starts at -500, since the whole width lies left of the pivot.
struct Placement {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expectedRect;       // in the child's own space
  Vec2 expectedPosition;   // pivot in the parent's space (parent pivot at its centre)
};

// The parent is 1000 x 2000 with a centred pivot, so its rectangle spans (-500,-1000)..(500,1000).
const Placement kPlacements[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {-100, -50, 200, 100}, {0, 0}},
    {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-500, -1000, 1000, 2000}, {0, 0}},
    {"stretched with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {-450, -900, 900, 1800}, {0, 0}},
    {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {300, 100}, {0, -100, 300, 100}, {-480, 970}},
    {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 50}, {0, 120}, {-500, 0, 1000, 120}, {0, -950}},
    {"right half, pivot right", {0.5f, 0}, {1, 1}, {1, 0.5f}, {-10, 0}, {0, 0}, {-500, -1000, 500, 2000}, {490, 0}},
};

TEST(RectTransformTest, PlacesChildrenByAnchorsPivotAndOffsets) {
  for (const auto& p : kPlacements) {
    SCOPED_TRACE(p.name);
    Node parent("parent");
    parent.Transform().SetSizeDelta({1000, 2000});
    RectTransform& t = parent.CreateChild("child")->Transform();
    t.SetAnchors(p.anchorMin, p.anchorMax);
    t.SetPivot(p.pivot);
    t.SetAnchoredPosition(p.anchoredPosition);
    t.SetSizeDelta(p.sizeDelta);
    EXPECT_EQ(t.GetRect(), p.expectedRect);
    ExpectNear(t.LocalPosition(), p.expectedPosition);
  }
}

TEST(RectTransformTest, WorldTransformComposesScaleRotationAndPosition) {
  Node root("root");
  root.Transform().SetSizeDelta({400, 400});
  root.Transform().SetAnchoredPosition({100, 50});
  root.Transform().SetLocalScale({2, 2});
  Node* child = root.CreateChild("child");
  child->Transform().SetAnchoredPosition({10, 0});
  child->Transform().SetRotation(90);

  // The child's x axis points up after the turn; the parent doubles everything.
  ExpectNear(child->Transform().TransformPoint({5, 0}), {100 + 2 * 10, 50 + 2 * 5});
  // The child turns about its pivot, so the rotation does not move this point: x is 100 + 2 * 10
  // and y stays 50.
  ExpectNear(child->Transform().WorldPosition(), {120, 50});
  for (Vec2 p : {Vec2{0, 0}, Vec2{13, -7}, Vec2{-250, 480}}) {
    // Going to world space and back must return the same point, including points far outside the
    // rectangle.
    ExpectNear(child->Transform().InverseTransformPoint(child->Transform().TransformPoint(p)), p);
  }
  EXPECT_TRUE(child->Transform().ContainsWorldPoint({120, 50}));
  // The point lies 180 world units right of the pivot. Undoing the scale of 2 and the quarter turn
  // makes that (0, -90) in the child's own space, outside its rectangle.
  EXPECT_FALSE(child->Transform().ContainsWorldPoint({300, 50}));
}

TEST(RectTransformTest, ChangesOfAncestorsReachCachedDescendants) {
  Node root("root");
  root.Transform().SetSizeDelta({100, 100});
  Node* mid = root.CreateChild("mid");
  mid->Transform().Stretch();
  Node* leaf = mid->CreateChild("leaf");
  leaf->Transform().SetAnchors({1, 1}, {1, 1});
  ExpectNear(leaf->Transform().WorldPosition(), {50, 50});  // fills the caches

  // Only the root changes, yet the leaf two levels down must notice: its anchor is the top-right
  // corner, which moves from x = 50 to x = 150.
  root.Transform().SetSizeDelta({300, 100});
  ExpectNear(leaf->Transform().WorldPosition(), {150, 50});
  root.Transform().SetAnchoredPosition({0, 10});
  ExpectNear(leaf->Transform().WorldPosition(), {150, 60});

  Node other("other");
  other.Transform().SetSizeDelta({10, 10});
  other.AdoptChild(std::make_unique<Node>("x"));
  auto moved = std::make_unique<Node>("moved");
  moved->Transform().SetAnchors({1, 1}, {1, 1});
  // Without a parent the anchors have no area to refer to, so the position is the origin. Reading
  // it here means that adoption must replace an already computed value with the corner of the 10 x
  // 10 parent, (5, 5).
  ExpectNear(moved->Transform().WorldPosition(), {0, 0});
  Node* placed = other.AdoptChild(std::move(moved));
  ExpectNear(placed->Transform().WorldPosition(), {5, 5});
}

TEST(RectTransformTest, SetWorldPositionAndSizeWorkUnderTransformedParents) {
  Node root("root");
  root.Transform().SetSizeDelta({200, 200});
  root.Transform().SetRotation(30);
  root.Transform().SetLocalScale({1.5f, 0.5f});
  Node* child = root.CreateChild("child");
  child->Transform().SetAnchors({0, 0}, {1, 0});
  // The setter has to undo the parent's rotation and uneven scale to find the matching anchored
  // position.
  child->Transform().SetWorldPosition({42, -17});
  ExpectNear(child->Transform().WorldPosition(), {42, -17});
  child->Transform().SetSize({80, 30});
  ExpectNear(child->Transform().Size(), {80, 30});
  // The anchors span the parent's full width of 200, so a width of 80 needs a size delta of 80 -
  // 200 = -120.
  EXPECT_NEAR(child->Transform().SizeDelta().x, -120, kEps);
}

TEST(RectTransformTest, ZeroScaleDoesNotBreakInversion) {
  Node root("root");
  // A zero scale has no inverse, and a plain division would give infinity or NaN. The test asks
  // for finite numbers and leaves their values open.
  root.Transform().SetLocalScale({0, 0});
  const Vec2 p = root.Transform().InverseTransformPoint({3, 4});
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace plenora::engine

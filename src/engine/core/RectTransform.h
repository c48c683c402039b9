#pragma once
// Where a node sits: a rectangle inside its parent's rectangle, Unity-style.
//  - anchorMin/anchorMax are normalized points of the parent's rectangle (y up: 0,0 is bottom-left);
//  - the node's size is the anchors' span plus sizeDelta;
//  - the pivot (normalized in the node's own rectangle) sits at anchoredPosition from the point
//    between the anchors that the pivot picks;
//  - localScale and rotation (degrees, counter-clockwise) turn and scale about the pivot.
// A node without a parent places itself in an empty rectangle at the origin, so its size is
// sizeDelta. The node's own space has the pivot at the origin. Results are cached until a value of
// this node or an ancestor changes.
#include <array>

#include "engine/core/Matrix.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace plenora::engine {

class Node;

class RectTransform {
 public:
  explicit RectTransform(Node& node) : node_(&node) {}
  RectTransform(const RectTransform&) = delete;
  RectTransform& operator=(const RectTransform&) = delete;

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  Vec2 LocalScale() const { return localScale_; }
  float Rotation() const { return rotation_; }

  void SetAnchorMin(Vec2 v) { Set(anchorMin_, v); }
  void SetAnchorMax(Vec2 v) { Set(anchorMax_, v); }
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    Set(anchorMax_, max);
  }
  void SetPivot(Vec2 v) { Set(pivot_, v); }
  void SetAnchoredPosition(Vec2 v) { Set(anchoredPosition_, v); }
  void SetSizeDelta(Vec2 v) { Set(sizeDelta_, v); }
  void SetLocalScale(Vec2 v) { Set(localScale_, v); }
  void SetRotation(float degrees);
  // Fills the parent: anchors 0..1, no size delta, no offset.
  void Stretch();
  // Sets sizeDelta so that the node ends up `size` big with its current anchors.
  void SetSize(Vec2 size);

  // The node's rectangle in its own space (pivot at the origin).
  Rect GetRect() const;
  Vec2 Size() const { return GetRect().Size(); }
  // Where the pivot sits in the parent's space.
  Vec2 LocalPosition() const;
  const Matrix& LocalToParent() const;
  const Matrix& LocalToWorld() const;
  Matrix WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().TransformPoint(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().TransformPoint(world); }
  // The pivot in world space; setting it moves anchoredPosition so that the pivot lands there.
  Vec2 WorldPosition() const { return TransformPoint({0, 0}); }
  void SetWorldPosition(Vec2 world);
  // Bottom-left, top-left, top-right, bottom-right, in world space.
  std::array<Vec2, 4> WorldCorners() const;
  bool ContainsWorldPoint(Vec2 world) const { return GetRect().Contains(InverseTransformPoint(world)); }

  // Drops cached results of this node and everything below it.
  void MarkDirty();

 private:
  void Set(Vec2& field, Vec2 value) {
    field = value;
    MarkDirty();
  }
  void Refresh() const;

  Node* node_;
  Vec2 anchorMin_ = Vec2::Half();
  Vec2 anchorMax_ = Vec2::Half();
  Vec2 pivot_ = Vec2::Half();
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_ = {100.0f, 100.0f};
  Vec2 localScale_ = Vec2::One();
  float rotation_ = 0.0f;

  mutable bool dirty_ = true;
  mutable Rect rect_;
  mutable Vec2 localPosition_;
  mutable Matrix localToParent_;
  mutable Matrix localToWorld_;
};

}  // namespace plenora::engine

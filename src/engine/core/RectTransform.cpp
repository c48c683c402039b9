/*
 * Turns anchors, pivot, offset, scale and rotation into a rectangle and matrices, lazily. Setters
 * only mark the subtree dirty; the first getter call runs Refresh, which pulls the parent's
 * results first and so cleans from the top down.
 */
#include "engine/core/RectTransform.h"

#include <cmath>

#include "engine/core/Node.h"

namespace plenora::engine {

void RectTransform::SetRotation(float degrees) {
  // A NaN or infinity would otherwise spread through the matrices to every descendant.
  rotation_ = std::isfinite(degrees) ? degrees : 0.0f;
  MarkDirty();
}

void RectTransform::Stretch() {
  anchorMin_ = Vec2::Zero();
  anchorMax_ = Vec2::One();
  sizeDelta_ = Vec2::Zero();
  anchoredPosition_ = Vec2::Zero();
  MarkDirty();
}

void RectTransform::SetSize(Vec2 size) {
  const Node* parent = node_->Parent();
  const Vec2 parentSize = parent ? parent->Transform().Size() : Vec2{};
  // With anchors 0..1 in an 800 wide parent, asking for 600 stores -200. The result holds for the
  // parent's present size; a later resize of the parent changes this node too.
  SetSizeDelta(size - (anchorMax_ - anchorMin_).Scaled(parentSize));
}

void RectTransform::MarkDirty() {
  // A dirty node's subtree is dirty already: cleaning only happens parent first.
  if (dirty_) return;
  dirty_ = true;
  for (const auto& child : node_->Children()) child->Transform().MarkDirty();
}

void RectTransform::Refresh() const {
  if (!dirty_) return;
  const Node* parent = node_->Parent();
  const Rect parentRect = parent ? parent->Transform().GetRect() : Rect{};
  const Vec2 min = parentRect.PointAt(anchorMin_);
  const Vec2 max = parentRect.PointAt(anchorMax_);
  // Example in x: a parent rectangle of -400..400 with anchors 0.25 and 0.75 gives min -200 and
  // max 200. A sizeDelta of 100 makes the size 500, and a pivot of 0.5 puts the rectangle at
  // -250..250 around local position 0 plus the anchored offset.
  const Vec2 size = (max - min) + sizeDelta_;
  rect_ = Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
  localPosition_ = min + (max - min).Scaled(pivot_) + anchoredPosition_;
  localToParent_ = Matrix::TRS(localPosition_, rotation_, localScale_);
  localToWorld_ = parent ? parent->Transform().LocalToWorld() * localToParent_ : localToParent_;
  dirty_ = false;
}

Rect RectTransform::GetRect() const {
  Refresh();
  return rect_;
}

Vec2 RectTransform::LocalPosition() const {
  Refresh();
  return localPosition_;
}

const Matrix& RectTransform::LocalToParent() const {
  Refresh();
  return localToParent_;
}

const Matrix& RectTransform::LocalToWorld() const {
  Refresh();
  return localToWorld_;
}

void RectTransform::SetWorldPosition(Vec2 world) {
  const Node* parent = node_->Parent();
  const Vec2 inParent = parent ? parent->Transform().InverseTransformPoint(world) : world;
  // Local and anchored position differ by an amount that depends only on anchors, pivot and
  // parent, so the same shift fits both.
  SetAnchoredPosition(anchoredPosition_ + (inParent - LocalPosition()));
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
  const Rect r = GetRect();
  const Matrix& m = LocalToWorld();
  return {m.TransformPoint(r.Min()), m.TransformPoint({r.x, r.y + r.height}), m.TransformPoint(r.Max()),
          m.TransformPoint({r.x + r.width, r.y})};
}

}  // namespace plenora::engine

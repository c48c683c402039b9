/*
 * Keeps root canvases fitted to the window, orders them for drawing and maps screen points into
 * node space. Canvases enter a shared list in OnEnable and leave it in OnDisable; the list holds
 * raw pointers, so both steps must stay paired. Sizes and projections go through Scaling, which
 * uses the root's reference size even for a nested canvas.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/input/InputState.h"

namespace plenora::engine {
namespace {

std::vector<Canvas*>& EnabledCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

long long NextOrder() {
  static long long order = 0;
  return ++order;
}

}  // namespace

bool Canvas::IsRootCanvas() const {
  const Node* parent = GetNode() ? GetNode()->Parent() : nullptr;
  return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  // Goes on to the top instead of stopping at the first match, so the outermost canvas wins.
  for (Node* n = GetNode() ? GetNode()->Parent() : nullptr; n != nullptr; n = n->Parent())
    if (auto* c = n->GetComponent<Canvas>()) root = c;
  return root;
}

CanvasScaling Canvas::Scaling() const {
  // The cast is needed because RootCanvas is not const; nothing is changed through it.
  const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
  return CanvasScaling::For(Input::Current().ScreenSize(), root->referenceSize_);
}

void Canvas::ApplyScreen() {
  if (GetNode() == nullptr || !IsRootCanvas()) return;
  // Pivot, anchors, scale, rotation and size come before the world position, which depends on
  // them.
  RectTransform& t = Transform();
  const Vec2 size = Scaling().size;
  // Only write what differs: every write drops the layout caches of the whole screen.
  if (t.Pivot() != Vec2::Zero()) t.SetPivot(Vec2::Zero());
  if (t.AnchorMin() != Vec2::Zero() || t.AnchorMax() != Vec2::Zero()) t.SetAnchors(Vec2::Zero(), Vec2::Zero());
  if (t.LocalScale() != Vec2::One()) t.SetLocalScale(Vec2::One());
  if (t.Rotation() != 0.0f) t.SetRotation(0.0f);
  if (t.SizeDelta() != size) t.SetSizeDelta(size);
  // The bottom-left corner at the world origin, also under a plain scene root.
  if ((t.WorldPosition() - Vec2::Zero()).SqrLength() > 1e-8f) t.SetWorldPosition(Vec2::Zero());
}

// Leaves localPoint untouched on failure. A scale of 0.001 on both axes has determinant 1e-6 and
// still passes.
bool Canvas::TryScreenToLocal(const Node& node, Vec2 screenPoint, Vec2& localPoint) {
  const Canvas* canvas = node.GetComponentInParent<Canvas>();
  const Matrix& toWorld = node.Transform().LocalToWorld();
  if (canvas == nullptr || std::abs(toWorld.Determinant()) < 1e-12f) return false;
  localPoint = toWorld.Inverse().TransformPoint(canvas->ScreenToWorld(screenPoint));
  return true;
}

void Canvas::OnEnable() {
  // Enabling again takes a new number, which moves the canvas above others of equal depth.
  enableOrder_ = NextOrder();
  EnabledCanvases().push_back(this);
  ApplyScreen();
}

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
  std::vector<Canvas*> roots;
  for (Canvas* c : EnabledCanvases())
    if (c->IsRootCanvas()) roots.push_back(c);
  // Depths 0, 1 and 0, enabled in that order, come out as first, third, second.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    return a->cameraDepth_ != b->cameraDepth_ ? a->cameraDepth_ < b->cameraDepth_ : a->enableOrder_ < b->enableOrder_;
  });
  return roots;
}

}  // namespace plenora::engine

#pragma once
// A canvas: the root of a screen's UI. A root canvas (no canvas above it) sizes its node to the
// window in canvas units (see CanvasScaling) with its bottom-left corner at the world origin, so
// world space is canvas units; it draws above root canvases of lower camera depth (equal depths
// draw in the order they were enabled). A canvas inside another one only starts a separate batch.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/CanvasScaling.h"

namespace plenora::engine {

class Node;

class Canvas : public Component {
 public:
  float CameraDepth() const { return cameraDepth_; }
  void SetCameraDepth(float depth) { cameraDepth_ = depth; }
  Vec2 ReferenceSize() const { return referenceSize_; }
  void SetReferenceSize(Vec2 size) { referenceSize_ = size; }

  bool IsRootCanvas() const;
  Canvas* RootCanvas();
  // Scaling of the root canvas for the current screen size (Input::Current().ScreenSize()).
  CanvasScaling Scaling() const;
  float ScaleFactor() const { return Scaling().scale; }
  Vec2 Size() const { return Scaling().size; }

  // Projection between screen pixels (y down) and world / canvas units (y up).
  Vec2 ScreenToWorld(Vec2 screenPoint) const { return Scaling().ScreenToCanvas(screenPoint); }
  Vec2 WorldToScreen(Vec2 worldPoint) const { return Scaling().CanvasToScreen(worldPoint); }
  // A screen point in `node`'s own space (pivot at the origin); false when the node is under no
  // canvas or its transform is degenerate (a zero scale) and so cannot be projected onto.
  static bool TryScreenToLocal(const Node& node, Vec2 screenPoint, Vec2& localPoint);
  // The camera that looks at this canvas: centred on it, showing half its height either way.
  Vec2 CameraPosition() const { return Size() * 0.5f; }
  float OrthographicHalfHeight() const { return Size().y * 0.5f; }
  float Aspect() const { return Size().y > 0 ? Size().x / Size().y : 1.0f; }

  // Sizes the node for the current screen; the draw pass and the hit test call it, and so does
  // every frame's LateUpdate, so layouts read in Update see the window's size.
  void ApplyScreen();

  // Enabled root canvases, bottom first.
  static std::vector<Canvas*> RootCanvasesInDrawOrder();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate(float) override { ApplyScreen(); }

 private:
  float cameraDepth_ = 0.0f;
  Vec2 referenceSize_ = CanvasScaling::kReferenceSize;
  long long enableOrder_ = 0;
};

}  // namespace plenora::engine

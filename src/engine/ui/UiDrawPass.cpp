/*
 * Walks each root canvas in draw order, hands its enabled graphics a shared context carrying the
 * group opacity, and counts what was drawn. The renderer is flushed once, after the last canvas.
 */
#include "engine/ui/UiDrawPass.h"

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiTreeWalk.h"

namespace plenora::engine {

UiDrawStats UiDrawPass::Draw(Renderer& renderer) {
  UiDrawStats stats;
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
    canvas->ApplyScreen();
    const CanvasScaling scaling = canvas->Scaling();
    UiDrawContext context(renderer, scaling);
    std::optional<PixelRect> currentClip;
    // Must agree with the empty currentClip above, because SetClip is called during the walk only
    // when a node's clip differs from it.
    renderer.SetClip(std::nullopt);
    WalkUi(*canvas->GetNode(), scaling, [&](const UiVisit& visit) {
      if (visit.effect.alpha <= 0.0f) return false;  // a hidden group hides its whole subtree
      // Nested masks only intersect the clip, so an empty one stays empty further down and the
      // subtree is skipped.
      if (visit.clip && visit.clip->IsEmpty()) return false;
      if (visit.clip != currentClip) {
        currentClip = visit.clip;
        renderer.SetClip(currentClip);
      }
      context.SetAlpha(visit.effect.alpha);
      for (const auto& component : visit.node->Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic == nullptr || !graphic->IsActiveAndEnabled()) continue;
        graphic->Draw(context);
        ++stats.graphics;
      }
      return true;
    });
    renderer.SetClip(std::nullopt);
    stats.triangles += context.TrianglesDrawn();
    ++stats.canvases;
  }
  renderer.Flush();
  return stats;
}

}  // namespace plenora::engine

/*
 * Gathers hits canvas by canvas in drawing order, bottom first, then reverses the list so the
 * topmost comes first.
 */
#include "engine/ui/Raycaster.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTreeWalk.h"

namespace plenora::engine {

std::vector<RaycastResult> Raycaster::RaycastAll(Vec2 screenPoint) {
  std::vector<RaycastResult> hits;  // bottom first while collecting
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
    canvas->ApplyScreen();
    const CanvasScaling scaling = canvas->Scaling();
    const Vec2 world = scaling.ScreenToCanvas(screenPoint);
    WalkUi(*canvas->GetNode(), scaling, [&](const UiVisit& visit) {
      if (visit.clip) {
        const PixelRect& c = *visit.clip;
        // Compared in screen pixels like the clip itself; a point exactly on an edge counts as
        // inside.
        if (screenPoint.x < c.x || screenPoint.y < c.y || screenPoint.x > c.x + c.width ||
            screenPoint.y > c.y + c.height)
          return false;
      }
      if (!visit.effect.blocksRaycasts) return true;  // a group below may block again only if it ignores parents
      for (const auto& component : visit.node->Components()) {
        // A node with several graphics can give several hits.
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic == nullptr || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
        // Testing in the node's local space makes rotated or scaled elements hit where they
        // appear.
        if (!graphic->HitTest(visit.node->Transform().InverseTransformPoint(world))) continue;
        // A graphic that is not interactable is still reported, so it can be the top hit; the
        // caller has to read the flag.
        hits.push_back(RaycastResult{graphic, visit.node, canvas, visit.effect.interactable, world});
      }
      return true;
    });
  }
  std::reverse(hits.begin(), hits.end());
  return hits;
}

RaycastResult Raycaster::RaycastTop(Vec2 screenPoint) {
  auto hits = RaycastAll(screenPoint);
  return hits.empty() ? RaycastResult{} : hits.front();
}

}  // namespace plenora::engine

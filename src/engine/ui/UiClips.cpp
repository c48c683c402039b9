/*
 * Builds tween tracks that read and write a group's alpha or a graphic's colour, looking the
 * component up on the node at every access instead of keeping a pointer to it.
 */
#include "engine/ui/UiClips.h"

#include "engine/anim/Clips.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace plenora::engine::clips {
namespace {

// Reading the alpha is enough to add the group, so the setter later finds the same one.
CanvasGroup& GroupOf(Node& node) {
  if (auto* group = node.GetComponent<CanvasGroup>()) return *group;
  return *node.AddComponent<CanvasGroup>();
}

}  // namespace

ClipTrack Fade(float toAlpha, float duration, Ease ease, std::optional<float> from) {
  return Property<float>([](Node& n) { return GroupOf(n).alpha; }, [](Node& n, float a) { GroupOf(n).alpha = a; },
                         toAlpha, duration, ease, from);
}

ClipTrack Colour(Color to, float duration, Ease ease, std::optional<Color> from) {
  const ClipTrack tween = Property<Color>(
      [](Node& n) {
        const Graphic* g = n.GetComponent<Graphic>();
        return g ? g->GetColor() : Color::White();
      },
      [](Node& n, Color c) {
        if (auto* g = n.GetComponent<Graphic>()) g->SetColor(c);
      },
      to, duration, ease, from);
  // Wraps the tween so the check runs when the track is built for a node, once per build and not
  // on each step.
  return ClipTrack{[tween](Node& node) {
    // Still a tween of the full length without a graphic, so the clip's end event comes on time.
    if (node.GetComponent<Graphic>() == nullptr)
      Log::Warning("Animator: colour clip on " + node.Path() + ", which has no image or text");
    return tween.build(node);
  }};
}

}  // namespace plenora::engine::clips

/*
 * Recurses depth first, passing the group effect and clip down by value, so what a node adds
 * reaches its subtree and not its siblings.
 */
#include "engine/ui/UiTreeWalk.h"

#include "engine/core/Node.h"
#include "engine/ui/Mask.h"

namespace plenora::engine {
namespace {

void Walk(Node& node, const CanvasScaling& scaling, CanvasGroup::Effect parentEffect,
          std::optional<PixelRect> clip, const std::function<bool(const UiVisit&)>& visit) {
  if (!node.ActiveInHierarchy()) return;
  const CanvasGroup::Effect effect = CanvasGroup::Combine(&node, parentEffect);
  if (auto* mask = node.GetComponent<Mask>(); mask != nullptr && mask->IsActiveAndEnabled()) {
    const PixelRect rect = mask->ScreenRect(scaling);
    // Nested masks can only shrink the clip; the masked node's own visit gets the narrowed one
    // too.
    clip = clip ? clip->Intersect(rect) : rect;
  }
  if (!visit(UiVisit{&node, effect, clip})) return;
  // Children may be added or removed by what a visit calls; walk by index.
  for (int i = 0; i < node.ChildCount(); ++i)
    if (Node* child = node.Child(i)) Walk(*child, scaling, effect, clip, visit);
}

}  // namespace

void WalkUi(Node& root, const CanvasScaling& scaling, const std::function<bool(const UiVisit&)>& visit) {
  // Groups above the root still count, so their effect is the starting value; masks above it do
  // not.
  Node* parent = root.Parent();
  Walk(root, scaling, parent ? CanvasGroup::EffectOn(parent) : CanvasGroup::Effect{}, std::nullopt, visit);
}

}  // namespace plenora::engine

#pragma once
// The one order in which the UI is drawn and hit-tested: a root canvas's subtree, parents before
// children, siblings in order, inactive nodes left out; with the group effect and the mask clip
// (screen pixels) that hold at each node.
#include <functional>
#include <optional>

#include "engine/render/RenderTypes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaling.h"

namespace plenora::engine {

class Node;

struct UiVisit {
  Node* node;
  CanvasGroup::Effect effect;
  std::optional<PixelRect> clip;
};

// `visit` answers whether to go on into the node's children.
void WalkUi(Node& root, const CanvasScaling& scaling, const std::function<bool(const UiVisit&)>& visit);

}  // namespace plenora::engine

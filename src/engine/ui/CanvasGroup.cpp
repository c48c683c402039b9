/*
 * Works out the opacity and input state a node gets from the groups on it and above it. EffectOn
 * gathers the path to the root, then folds Combine from the top down.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/Node.h"

namespace plenora::engine {

// Needs a non-null node. A parent alpha of 0.5 and a group alpha of 0.5 give 0.25.
CanvasGroup::Effect CanvasGroup::Combine(const Node* node, Effect parent) {
  Effect effect = parent;
  for (const auto& component : node->Components()) {
    auto* g = dynamic_cast<CanvasGroup*>(component.get());
    if (g == nullptr || !g->Enabled()) continue;
    // Also drops what earlier groups on this same node added.
    if (g->ignoreParentGroups) effect = Effect{};
    effect.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
    effect.interactable = effect.interactable && g->interactable;
    effect.blocksRaycasts = effect.blocksRaycasts && g->blocksRaycasts;
  }
  return effect;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const Node* node) {
  std::vector<const Node*> chain;
  for (const Node* n = node; n != nullptr; n = n->Parent()) chain.push_back(n);
  Effect effect;
  // Root first, so an ignoring group discards only what lies above it.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) effect = Combine(*it, effect);
  return effect;
}

}  // namespace plenora::engine

#pragma once
// Opacity and interactivity for a subtree: alpha multiplies down the tree, and so do
// interactable and blocksRaycasts (any false above wins), unless a group ignores its parents.
#include "engine/core/Component.h"

namespace plenora::engine {

class Node;

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  float Alpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a; }

  // The combined effect of every enabled group on `node` and above it.
  struct Effect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectOn(const Node* node);
  // Folds this node's groups into the effect of its parent.
  static Effect Combine(const Node* node, Effect parentEffect);
};

}  // namespace plenora::engine

#pragma once
// Fluent layout for scene and template builders, so that a screen reads as its layout:
//
//   Build(root, "Panel").Stretch().Add<Image>(Color::FromHex("#F4F1EA"))
//       .Child("Title", [](Build& b) {
//         b.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Size({800, 120}).Position({0, -60})
//          .Add<Text>("Level complete");
//       })
//       .Child("Next", [](Build& b) { b.Anchor({0.5f, 0}).Size({420, 140}).Position({0, 200}).Add<Button>(); });
//
// Every call answers the same builder; Child(name) alone answers a builder for the new child.
// Sizes and positions are canvas units (y up), anchors and pivots normalized.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Vec2.h"

namespace plenora::engine {

class Build {
 public:
  // A new child of `parent`.
  Build(Node& parent, std::string name) : node_(parent.CreateChild(std::move(name))) {}
  // Goes on with an existing node.
  explicit Build(Node& node) : node_(&node) {}

  Build& Anchors(Vec2 min, Vec2 max) { node_->Transform().SetAnchors(min, max); return *this; }
  Build& Anchor(Vec2 at) { return Anchors(at, at); }
  Build& Stretch() { node_->Transform().Stretch(); return *this; }
  // Fills the parent less `inset` on every side.
  Build& Stretch(float inset) {
    Stretch();
    node_->Transform().SetSizeDelta({-2 * inset, -2 * inset});
    return *this;
  }
  Build& Pivot(Vec2 pivot) { node_->Transform().SetPivot(pivot); return *this; }
  Build& Size(Vec2 sizeDelta) { node_->Transform().SetSizeDelta(sizeDelta); return *this; }
  Build& Position(Vec2 anchored) { node_->Transform().SetAnchoredPosition(anchored); return *this; }
  Build& Scale(Vec2 scale) { node_->Transform().SetLocalScale(scale); return *this; }
  Build& Scale(float uniform) { return Scale({uniform, uniform}); }
  Build& Rotation(float degrees) { node_->Transform().SetRotation(degrees); return *this; }
  Build& Active(bool active) { node_->SetActive(active); return *this; }

  template <class T, class... Args>
  Build& Add(Args&&... args) {
    node_->AddComponent<T>(std::forward<Args>(args)...);
    return *this;
  }
  // Adds T (built from `args`) and hands it to `configure`.
  template <class T, class F, class... Args>
  Build& With(F&& configure, Args&&... args) {
    T* component = node_->AddComponent<T>(std::forward<Args>(args)...);
    std::forward<F>(configure)(*component);
    return *this;
  }
  // Stores the node's first T (or the node itself) for code after the layout.
  template <class T>
  Build& Ref(T*& out) {
    out = node_->GetComponent<T>();
    return *this;
  }
  Build& Ref(Node*& out) {
    out = node_;
    return *this;
  }

  Build& Child(std::string name, const std::function<void(Build&)>& fill) {
    Build child(*node_, std::move(name));
    if (fill) fill(child);
    return *this;
  }
  Build Child(std::string name) { return Build(*node_, std::move(name)); }

  Node& GetNode() const { return *node_; }
  Node* operator->() const { return node_; }

 private:
  Node* node_;
};

}  // namespace plenora::engine

#pragma once
// A node of the scene tree: a name, a RectTransform, an active flag, ordered children (sibling
// order is drawing order) and components. A parent owns its children; scene roots and kept nodes
// are owned by the engine; a node built on its own (std::make_unique<Node>) belongs to its maker
// and stays asleep (no hooks) until it is adopted into a live tree.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace plenora::engine {

class Node final : public Object {
 public:
  explicit Node(std::string name = "Node");
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  RectTransform& Transform() { return transform_; }
  const RectTransform& Transform() const { return transform_; }

  // Hierarchy
  Node* Parent() const { return parent_; }
  Node* CreateChild(std::string name);
  // Takes a node built on its own and makes it the last child.
  Node* AdoptChild(std::unique_ptr<Node> child);
  // Moves this node under `parent` as its last child, keeping its anchored values. Refused (logged)
  // for a null parent, a node of its own subtree, or a root that the engine owns.
  bool SetParent(Node* parent);
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node* Child(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the parent's children
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Node* ancestor) const;  // true for the node itself
  Node* Root();
  // "Panel/Title": child names separated by '/', from this node; null when a name is missing.
  Node* Find(std::string_view path) const;
  // The first node of that name below this one, depth first.
  Node* FindDescendant(std::string_view name) const;
  std::string Path() const;  // names from the root, for log lines

  // Grows with every change to which nodes and components are in the trees, in what order and
  // which are active; the engine reuses its list of components to update while it stays the same.
  static std::uint64_t StructureVersion() { return structureVersion_; }

  // Activation
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Part of a live tree: a scene, the kept nodes, or below them.
  bool IsInWorld() const;

  // Components
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
  }
  // This node first, then its subtree depth first; inactive nodes only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeSelf_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  // This node first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_) {
      if (auto* t = n->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  static void StructureChanged() { ++structureVersion_; }
  inline static std::uint64_t structureVersion_ = 0;

  friend class Engine;
  friend class Component;
  void Attach(std::unique_ptr<Component> component);
  void RefreshActive();
  void MarkWorldRoot(bool worldRoot);
  std::unique_ptr<Node> Release(Node* child);
  void RunDisableHooks();
  void RunDestroyHooks();
  void RemoveComponent(Component* component);
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeSelf_) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
  }

  std::string name_;
  RectTransform transform_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool worldRoot_ = false;
  bool hooksDone_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return node_ ? node_->GetComponent<T>() : nullptr;
}

}  // namespace plenora::engine

/*
 * Maintains the scene tree: ownership, sibling order, and which nodes are awake. Attaching or
 * moving a node updates the links first, then bumps the shared structure version, marks the
 * transform dirty and ends in RefreshActive, which carries the active state down the subtree and
 * runs component hooks. Teardown disables the whole subtree before any destroy hook runs, and
 * hooksDone_ limits it to one run per node.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace plenora::engine {

Node::Node(std::string name) : name_(std::move(name)), transform_(*this) {}

Node::~Node() {
  // Normally the engine ran the hooks already; a tree dropped by its owner gets them here.
  RunDestroyHooks();
  StructureChanged();
  // Children are destroyed while this node's components still exist.
  children_.clear();
  components_.clear();
}

Node* Node::CreateChild(std::string name) { return AdoptChild(std::make_unique<Node>(std::move(name))); }

Node* Node::AdoptChild(std::unique_ptr<Node> child) {
  if (!child) return nullptr;
  Node* raw = child.get();
  // IsChildOf is true for the node itself, so this also refuses self-adoption and ancestors,
  // either of which would close a cycle of owners. A refused node is destroyed with the parameter
  // that holds it.
  if (raw->parent_ || raw->worldRoot_ || IsChildOf(raw)) {
    Log::Error("Node: cannot adopt " + raw->Path() + " under " + Path());
    return nullptr;
  }
  raw->parent_ = this;
  children_.push_back(std::move(child));
  StructureChanged();
  // Cached results were computed without this parent. They are dropped before RefreshActive
  // because the hooks it runs may read the transform.
  raw->transform_.MarkDirty();
  raw->RefreshActive();
  return raw;
}

bool Node::SetParent(Node* parent) {
  if (parent == parent_) {
    if (parent) SetAsLastSibling();
    return parent != nullptr;
  }
  // A node without a parent is refused because there is no children_ list to take its owning
  // pointer from.
  if (!parent || !parent_ || parent->IsChildOf(this)) {
    Log::Error("Node: cannot move " + Path() + " under " + (parent ? parent->Path() : std::string("nothing")));
    return false;
  }
  std::unique_ptr<Node> self = parent_->Release(this);
  parent_ = parent;
  parent->children_.push_back(std::move(self));
  StructureChanged();
  transform_.MarkDirty();
  // Activity is compared only after the move, so going from one active parent to another runs no
  // hooks.
  RefreshActive();
  return true;
}

std::unique_ptr<Node> Node::Release(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Node> owned = std::move(*it);
  children_.erase(it);
  StructureChanged();
  owned->parent_ = nullptr;
  return owned;
}

Node* Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int from = SiblingIndex();
  // The upper bound is at least 0, since this node is itself among the siblings.
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  auto self = std::move(siblings[static_cast<std::size_t>(from)]);
  siblings.erase(siblings.begin() + from);
  // The index counts after the removal: moving A to 2 in [A, B, C] first leaves [B, C], then gives
  // [B, C, A].
  siblings.insert(siblings.begin() + to, std::move(self));
  StructureChanged();
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* n = this; n; n = n->parent_) {
    if (n == ancestor) return true;
  }
  return false;
}

Node* Node::Root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

// Empty segments are skipped, so "Panel//Title" equals "Panel/Title" and an empty path answers
// this node. Each level takes the first child of that name without backtracking: if two children
// are called A and only the second has a B, "A/B" is null.
Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (name.empty()) continue;
    const Node* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name_ == name) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Node*>(current);
}

// A child's whole subtree is searched before its next sibling, so a deep match under the first
// child wins over a direct child further on.
Node* Node::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Node* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

bool Node::IsInWorld() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return n->worldRoot_;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void Node::MarkWorldRoot(bool worldRoot) {
  worldRoot_ = worldRoot;
  RefreshActive();
}

void Node::RefreshActive() {
  // Only a node without a parent looks at worldRoot_. Once hooksDone_ is set, nothing can wake the
  // node again.
  const bool now = activeSelf_ && !hooksDone_ && (parent_ ? parent_->activeInHierarchy_ : worldRoot_);
  if (now == activeInHierarchy_) return;
  // Set before the hooks so that a nested SetActive compares against the new state. If a hook
  // switches the node back, the inner call does its own full pass and the outer loops stop, as the
  // state no longer equals `now`. Children read this flag too.
  activeInHierarchy_ = now;
  StructureChanged();
  // Hooks may add components or children, or switch this node again: index loops, re-checked.
  for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == now; ++i) {
    if (now) {
      components_[i]->Activate();
    } else {
      components_[i]->Deactivate();
    }
  }
  for (std::size_t i = 0; i < children_.size() && activeInHierarchy_ == now; ++i) children_[i]->RefreshActive();
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The owner is set before Activate so that hooks can reach their node. On an inactive node the
  // component waits for RefreshActive.
  raw->node_ = this;
  components_.push_back(std::move(component));
  StructureChanged();
  if (activeInHierarchy_) raw->Activate();
}

void Node::RunDisableHooks() {
  // An inactive node has no active descendants, so the subtree can be skipped.
  if (!activeInHierarchy_) return;
  activeInHierarchy_ = false;
  StructureChanged();
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Deactivate();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RunDisableHooks();
}

void Node::RunDestroyHooks() {
  if (hooksDone_) return;
  // This covers the whole subtree, so the children's own calls from RunDestroyHooks find nothing
  // left to disable.
  RunDisableHooks();
  hooksDone_ = true;
  destroyPending_ = true;
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RunDestroy();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyHooks();
}

void Node::RemoveComponent(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == component; });
  if (it == components_.end()) return;
  // The component leaves the list before it is destroyed, so its destructor no longer finds it
  // among the node's components. No hooks are run here.
  std::unique_ptr<Component> owned = std::move(*it);
  components_.erase(it);
  StructureChanged();
  owned.reset();
}

}  // namespace plenora::engine

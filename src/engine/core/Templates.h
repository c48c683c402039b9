#pragma once
// Templates: registered builders that make a fresh subtree under a parent (screens, vertex views,
// buttons ...). The subtree is built asleep and wakes (Awake, OnEnable) as a whole once it is in
// place, so components see their fields already set by the builder.
#include <string>
#include <string_view>

#include "engine/core/NodeBuilder.h"

namespace plenora::engine {

class Node;

class Templates {
 public:
  static NodeBuilderRegistry& Builders();
  static void Register(std::string address, NodeBuilder builder) { Builders().Register(std::move(address), std::move(builder)); }
  static bool IsRegistered(std::string_view address) { return Builders().Contains(address); }
  // The new subtree's root, its last child of `parent`; null (logged) for an unknown address,
  // a null parent or a builder that throws.
  static Node* Instantiate(std::string_view address, Node* parent);
};

}  // namespace plenora::engine

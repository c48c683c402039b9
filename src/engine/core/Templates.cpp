/*
 * Looks up a builder by address, runs it on a detached root and hands the finished subtree to the
 * parent. Scene builders live in a separate registry, so the same address can exist in both.
 */
#include "engine/core/Templates.h"

#include <exception>
#include <memory>

#include "engine/core/Node.h"
#include "engine/log/Log.h"

namespace plenora::engine {

NodeBuilderRegistry& Templates::Builders() {
  static NodeBuilderRegistry registry;
  return registry;
}

Node* Templates::Instantiate(std::string_view address, Node* parent) {
  const NodeBuilder* found = Builders().Find(address);
  if (!found) {
    Log::Error("Templates: no template is registered at \"" + std::string(address) + "\"");
    return nullptr;
  }
  if (!parent) {
    Log::Error("Templates: \"" + std::string(address) + "\" needs a parent");
    return nullptr;
  }
  const auto slash = address.rfind('/');
  // The node is named after the last segment: "ui/LevelButton" gives "LevelButton".
  auto root = std::make_unique<Node>(std::string(slash == std::string_view::npos ? address : address.substr(slash + 1)));
  try {
    const NodeBuilder builder = *found;  // a builder may register templates itself
    builder(*root);
  } catch (const std::exception& e) {
    Log::Error("Templates: building \"" + std::string(address) + "\" failed: " + e.what());
    return nullptr;
  }
  // Adopted only after the builder has succeeded, so a throwing builder leaves the parent
  // untouched.
  return parent->AdoptChild(std::move(root));
}

}  // namespace plenora::engine

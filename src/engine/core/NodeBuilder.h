#pragma once
// Builders fill a fresh root node with a scene's or a template's content; they are registered
// under an address ("Gameplay", "ui/LevelButton").
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace plenora::engine {

class Node;
using NodeBuilder = std::function<void(Node& root)>;

// Builders by address. Registering an address again replaces its builder.
class NodeBuilderRegistry {
 public:
  void Register(std::string address, NodeBuilder builder) { builders_[std::move(address)] = std::move(builder); }
  bool Contains(std::string_view address) const { return builders_.find(address) != builders_.end(); }
  const NodeBuilder* Find(std::string_view address) const {
    auto it = builders_.find(address);
    return it == builders_.end() ? nullptr : &it->second;
  }
  void Remove(std::string_view address) {
    auto it = builders_.find(address);
    if (it != builders_.end()) builders_.erase(it);
  }

 private:
  std::map<std::string, NodeBuilder, std::less<>> builders_;
};

}  // namespace plenora::engine

#pragma once
// Shows rank elements or their stand-ins, by the remote switch "show_rank".
#include <vector>

#include "engine/core/Component.h"

namespace plenora {

namespace engine {
class Node;
}

class ActivateElementForRankLogic : public engine::Component {
 public:
  std::vector<engine::Node*> objectsWithRank;
  std::vector<engine::Node*> objectsWithoutRank;

  // "show_rank"; false when no source answers.
  static bool IsRankShown();

 protected:
  void Awake() override;
};

}  // namespace plenora

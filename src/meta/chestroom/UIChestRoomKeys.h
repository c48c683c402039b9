#pragma once
// The row of key icons over the chests. The lit icons follow the keys of the save file: lighting
// them takes the saved count, spending and adding keys writes it at once.
#include <vector>

#include "engine/core/Component.h"

namespace plenora {

class UIChestRoomKey;

class UIChestRoomKeys : public engine::Component {
 public:
  std::vector<UIChestRoomKey*> keys;  // in order
  float animationOffset = 0.1f;

  int ActiveKeysCount() const { return activeKeysCount_; }
  int InactiveKeysCount() const { return static_cast<int>(keys.size()) - activeKeysCount_; }

  // Lights the icons up to the saved keys, one after another.
  void Show();
  // count > 0 adds keys (as many as there are dark icons), count < 0 spends lit ones.
  void Add(int count);

 protected:
  void OnDestroy() override;

 private:
  int activeKeysCount_ = 0;
};

}  // namespace plenora

#pragma once
// The row of keys on the reward strip: every key starts unlit, and Show lights the first
// `count + 1` of them one after another.
#include <vector>

#include "engine/core/Component.h"

namespace plenora {

namespace engine {
class Image;
}

struct KeyView {
  engine::Image* Active = nullptr;
  engine::Image* Inactive = nullptr;
};

class KeysViewComponent : public engine::Component {
 public:
  std::vector<KeyView> keyImages;
  float durationFadeIn = 0.3f;
  // Index of the last key to light: the number of keys minus one.
  int count = -1;

  void Set(int countKeys);
  void Show();

 protected:
  void OnDestroy() override;
};

}  // namespace plenora

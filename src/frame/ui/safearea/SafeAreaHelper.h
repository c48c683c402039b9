#pragma once
// Shrinks a rectangle by the screen's unsafe margins once, when created.
#include "engine/core/Component.h"

namespace plenora {

namespace engine {
class RectTransform;
}

class SafeAreaHelper : public engine::Component {
 public:
  engine::RectTransform* target = nullptr;  // this node's rectangle when not set
  bool invokeWhenCreated = true;

  void Apply();

 protected:
  void Awake() override;
};

}  // namespace plenora

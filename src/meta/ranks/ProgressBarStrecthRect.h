#pragma once
// A bar that fills by stretching its fill rectangle inside the main one. It never shows less
// than minValue, so an empty bar still reads as a bar.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace plenora {

namespace engine {
class Node;
}

class ProgressBarStrecthRect : public engine::Component {
 public:
  engine::Node* main = nullptr;  // this node when not set
  engine::Node* fill = nullptr;  // stretched over main, pivot on its left edge
  float minValue = 0.05f;

  float Value() const { return value_; }
  void Value(float v) { SetValue(v); }
  void SetValue(float value);
  void UpdateView();
  engine::Vec2 originalSizeDelta() const;

  // Raised with the value shown after every SetValue.
  int AddOnUpdatedValue(std::function<void(float)> listener);
  void RemoveOnUpdatedValue(int id);

 protected:
  void Awake() override;

 private:
  float value_ = 0.0f;
  struct Listener {
    int id;
    std::function<void(float)> call;
  };
  std::vector<Listener> listeners_;
  int nextId_ = 1;
};

}  // namespace plenora

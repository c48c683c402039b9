#pragma once
// Keeps a video button usable only while the channel has an ad ready for its placement,
// checking every two seconds until it first becomes usable.
#include <string>

#include "engine/core/Component.h"

namespace plenora::engine {
class Button;
class CanvasGroup;
class Node;
}  // namespace plenora::engine

namespace plenora {

class ButtonAdsAvailable : public engine::Component {
 public:
  bool enableCheck = true;
  std::string place;
  engine::Node* connectInteractableRoot = nullptr;  // faded together with the button
  float curTime = 2.0f;
  float targetTime = 2.0f;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

 protected:
  void Awake() override;
  void Update(float deltaTime) override;

 private:
  engine::Button* btn_ = nullptr;
  engine::CanvasGroup* canvasGroup_ = nullptr;
  engine::CanvasGroup* connectGroup_ = nullptr;
  bool interactable_ = true;
};

}  // namespace plenora

#pragma once
// Shows the finished picture as a model: after its intro it turns slowly on its own, and one
// finger dragging across it turns it by hand.
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace plenora {

namespace engine {
class Image;
class Node;
class Tween;
}  // namespace engine

class UILevelCompleteScreenModel;

class UILevelCompleteScreenModelController : public engine::Component, public engine::IDragHandler {
 public:
  engine::Image* image = nullptr;  // catches the drags once the intro is done
  UILevelCompleteScreenModel* model = nullptr;
  float idleRotation360Duration = 10.0f;
  float rotationSpeed = 1.0f;

  bool IsAnimationCompleted() const { return isAnimationCompleted_; }
  bool IsIdleRotating() const;

  // Puts `picture` on the model and plays the model's intro.
  void Setup(engine::Node& picture);

  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;

 protected:
  void OnDestroy() override;

 private:
  void OnModelAnimationCompleted();
  void StartIdleRotation();
  void StopIdleRotation();
  static bool OneTouch();

  std::shared_ptr<engine::Tween> rotationTween_;
  bool isAnimationCompleted_ = false;
};

}  // namespace plenora

#pragma once
// A button that plays a channel rewarded video and reports success; a refused or failed video
// reports nothing, so the screen around it simply stays.
#include <functional>
#include <string>

#include "engine/anim/IAnimatorEventListener.h"
#include "engine/core/Component.h"
#include "services/advertising/AdvertisingTypes.h"

namespace plenora::engine {
class Animator;
class Button;
}  // namespace plenora::engine

namespace plenora {

class RewardedButton : public engine::Component, public engine::IAnimatorEventListener {
 public:
  std::function<void(RewardedVideoResult)> OnInteractionComplete;

  void SetPlacement(std::string placement) { placement_ = std::move(placement); }
  const std::string& Placement() const { return placement_; }
  void Show(const std::string& placement);
  void Hide();

  void OnAnimatorEvent(const std::string& name) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();
  void SetInteractable(bool interactable);

  engine::Animator* animator_ = nullptr;
  engine::Button* button_ = nullptr;
  std::string placement_;
};

}  // namespace plenora

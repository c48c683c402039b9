#pragma once
// The speech bubble of the tutorials: a text (colour markup honoured), an optional hand inside
// the bubble, and show and hide clips whose ends call back. It can follow an element.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimatorEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAction.h"
#include "tutorials/view/TutorialHand.h"

namespace plenora {

class TutorialMessage : public engine::Component, public engine::IAnimatorEventListener {
 public:
  engine::UiAction OnShown;
  engine::UiAction OnHidden;
  engine::Text* label = nullptr;
  TutorialHand* hand = nullptr;
  engine::Image* image = nullptr;
  // The bubble's corner radius at a multiplier of 1.
  float backgroundCornerRadius = 0.0f;

  engine::Node* FollowTransform() const { return followTransform.Get(); }
  void FollowTransform(engine::Node* target) { followTransform = target; }

  void Show(const std::string& message);
  void Hide();
  void EnableHand();
  void DisableHand();
  float BackgroundPixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier; }
  void BackgroundPixelsPerUnitMultiplier(float value);
  // In the bubble template's units: 0 is the font's own spacing, -15 draws lines 15% closer.
  float LinesSpacing() const;
  void LinesSpacing(float value);

  void OnAnimatorEvent(const std::string& name) override;

 protected:
  void Awake() override;
  void LateUpdate(float deltaTime) override;

 private:
  void Trigger(const char* trigger);

  engine::Animator* animator = nullptr;
  engine::Handle<engine::Node> followTransform;
  float pixelsPerUnitMultiplier = 1.0f;
};

}  // namespace plenora

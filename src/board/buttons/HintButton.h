#pragma once
// Uses a hint on the board; with none left it asks for the hint shop. Breathes gently from ten
// seconds after the level starts until the first press.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAction.h"
#include "frame/session/RunningGame.h"

namespace plenora {

struct HintsCountChangedEvent;

class HintButton : public engine::Component {
 public:
  static int& useHintTimes() { return RunningGame::Current().useHintTimes; }  // state: frame/session/RunningGame.h

  engine::Text* hintsCounter = nullptr;
  engine::Text* hintsIncreaseLabel = nullptr;
  engine::Node* availableRoot = nullptr;
  engine::Node* unavailableRoot = nullptr;
  engine::Animator* counterAnimator = nullptr;
  float breatheDelay = 10.0f;

  // Raised when the player presses with no hint left: the hint shop opens on it.
  engine::UiAction& OnShopRequested() { return shopRequested; }

  bool IsInteractable();
  void IsInteractable(bool value);
  void Show();
  void UpdateAvailability();
  void StopBreatheAnim();
  void StartBreatheAnim();
  bool IsBreathing() const { return tweener && tweener->IsActive(); }
  // The press, also reached by the H key.
  void Click();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnHintsCountChanged(const HintsCountChangedEvent& e);
  engine::Button* GetButton();
  engine::Animator* GetAnimator();

  engine::Button* button = nullptr;
  engine::Animator* animator = nullptr;
  engine::TweenPtr tweener;
  engine::TweenPtr breatheStart;
  engine::UiAction shopRequested;
};

}  // namespace plenora

#pragma once
// Takes back the last line; with nothing to undo it only vibrates.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "frame/session/RunningGame.h"

namespace plenora {

class UndoButton : public engine::Component {
 public:
  static int& useUndoTimes() { return RunningGame::Current().useUndoTimes; }  // state: frame/session/RunningGame.h

  bool IsInteractable();
  void IsInteractable(bool value);
  void Show();
  // The press, also reached by Ctrl+Z.
  void Click();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Button* GetButton();
  engine::Button* button = nullptr;
};

}  // namespace plenora

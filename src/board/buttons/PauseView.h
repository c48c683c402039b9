#pragma once
// Asks the player whether to leave the level when the return button is pressed.
#include "board/buttons/ReturnButton.h"
#include "engine/ui/Button.h"
#include "services/panels/PanelBase.h"

namespace plenora {

class PauseView : public PanelBase {
 public:
  engine::Button* exitBtn = nullptr;
  engine::Button* cancelBtn = nullptr;
  engine::Button* closeBtn = nullptr;

  void OnReturnBtnClick(ReturnButton::ReturnAction action);
  void Close() { Hide(); }
  void Show() override;

 protected:
  // Hidden from the first frame: the panel must not swallow the first touches.
  void Awake() override {
    PanelBase::Awake();
    Hide();
  }
  void Start() override;
  void OnDestroy() override;

 private:
  void OnExit();
  ReturnButton::ReturnAction callback = nullptr;
  bool subscribed = false;
};

}  // namespace plenora

#pragma once
// The announcement that the calendar is open: the tutorial day's picture, a hand pointing at
// the button, and the button that takes the player to the calendar tab.
#include <string>

#include "engine/platform/assets/AssetHandle.h"
#include "engine/ui/UiAction.h"
#include "frame/session/RunningGame.h"
#include "frame/ui/UIScreen.h"

namespace plenora {

namespace engine {
class Animator;
}

class UIPuzzleIconRenderer;

class UIChallengeUnlockedScreen : public UIScreen {
 public:
  static engine::UiAction& OnChallengeButtonClicked() { return RunningGame::Current().challengeButtonClicked; }  // state: frame/session/RunningGame.h

  UIPuzzleIconRenderer* image = nullptr;
  engine::Animator* hand = nullptr;
  engine::Animator* animator = nullptr;  // the one on the screen's node when not set

  void Show();
  void Hide();
  void OnChallengeButtonClick();

 protected:
  void Awake() override;
  void OnClipEnded(const std::string& eventName) override;
  void OnDestroy() override;

 private:
  void OnHandEvent(const std::string& name);
  void ReleaseIcon();
  engine::AssetHandle<std::string> iconLoad;
  bool hiding_ = false;
};

}  // namespace plenora

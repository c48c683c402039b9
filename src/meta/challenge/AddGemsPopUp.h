#pragma once
// Gems for a video when an old day costs more than the player has: how many are missing, the
// gems a video brings, and a watch button while a video is ready.
#include <functional>
#include <string>

#include "frame/ui/UIScreen.h"

namespace plenora {

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

class AddGemsPopUp : public UIScreen {
 public:
  std::string headerLabelFormat = "{0}";  // the missing amount
  engine::Text* headerLabel = nullptr;
  engine::Text* countGemsLabel = nullptr;
  engine::Button* rvButton = nullptr;
  engine::Animator* animator = nullptr;  // the one on the screen's node when not set

  // `need` is what the day costs, `have` the player's gems; a watched video runs
  // `afterWatchVideo`, which credits `need`, and closes the offer.
  void Show(int need, int have, std::function<void()> afterWatchVideo);
  void OnGetButtonClick();
  void OnCloseButtonClick() { Hide(); }
  void Hide();

 protected:
  void Awake() override;
  void OnClipEnded(const std::string& eventName) override;

 private:
  std::function<void()> afterWatchVideoCallback;
  bool watching_ = false;
  bool hiding_ = false;
};

}  // namespace plenora

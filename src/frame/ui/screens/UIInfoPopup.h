#pragma once
// A message pop-up. It has no button of its own: its template's controls call Hide.
#include <functional>
#include <string>

#include "frame/ui/UIScreen.h"

namespace plenora {

namespace engine {
class Animator;
class Text;
}  // namespace engine

class UIInfoPopup : public UIScreen {
 public:
  engine::Animator* animator = nullptr;  // the one on the pop-up's node when not set
  engine::Text* label = nullptr;
  std::function<void()> onHidden;

  void Show(const std::string& message, std::function<void()> onHidden = {});
  void Hide();

 protected:
  bool CloseByBack() override {
    Hide();
    return true;
  }

 public:

 protected:
  void Awake() override;
  void OnClipEnded(const std::string& eventName) override;
};

}  // namespace plenora

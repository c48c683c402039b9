#pragma once
// The notice on a locked part of the map: how many more pictures open it.
#include <string>

#include "frame/ui/UIScreen.h"

namespace plenora {

namespace engine {
class Animator;
class Text;
}  // namespace engine

class UICompleteToUnlockScreen : public UIScreen {
 public:
  static constexpr const char* kLabelFormat = "再完成 {0} 个作品才能解锁";

  engine::Text* label = nullptr;
  engine::Animator* animator = nullptr;  // the one on the screen's node when not set

  void Show(int levelsToComplete);
  void Hide();

 protected:
  bool CloseByBack() override {
    Hide();
    return true;
  }

 public:

  static std::string FormatLabel(int levelsToComplete);

 protected:
  void Awake() override;
  void OnClipEnded(const std::string& eventName) override;
};

}  // namespace plenora

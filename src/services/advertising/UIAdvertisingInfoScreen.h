#pragma once
// Tells the player why an ad-related action did not happen (a reward video that failed to play).
// The texts per case come from the template; a case it has no texts for shows empty labels.
#include <functional>
#include <string>
#include <vector>

#include "frame/ui/UIScreen.h"
#include "services/advertising/AdvertisingTypes.h"

namespace plenora {

namespace engine {
class Animator;
class Text;
}  // namespace engine

struct UIAdvertisingInfoScreenData {
  UIAdvertisingInfoScreenType Type = UIAdvertisingInfoScreenType::None;
  std::string HeaderText;
  std::string Text;
};

class UIAdvertisingInfoScreen : public UIScreen {
 public:
  engine::Animator* animator = nullptr;  // the one on the screen's node when not set
  engine::Text* headerLabel = nullptr;
  engine::Text* textLabel = nullptr;
  std::vector<UIAdvertisingInfoScreenData> data;
  std::function<void()> onHide;

  void Show(UIAdvertisingInfoScreenType type, std::function<void()> onHide = {});
  // Calls onHide (once), then the screen leaves its stack and goes.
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

 private:
  bool hiding_ = false;
};

}  // namespace plenora

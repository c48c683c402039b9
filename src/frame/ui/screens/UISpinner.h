#pragma once
// A small loader shown while the game waits for an answer (a rewarded video, for one).
#include <string>

#include "frame/ui/UILoader.h"

namespace plenora {

namespace engine {
class Animator;
}

class UISpinner : public UILoader {
 public:
  engine::Animator* animator = nullptr;  // the one on the spinner's node when not set

  void Show();
  void Hide();

 protected:
  void Awake() override;
  void OnClipEnded(const std::string& eventName) override;
};

}  // namespace plenora

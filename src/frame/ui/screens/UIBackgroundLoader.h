#pragma once
// The curtain over scene switches: shown, it calls back once it covers the screen; the caller
// switches the playground and then hides it (after a short delay when returning to the map).
#include <functional>
#include <string>

#include "frame/ui/UILoader.h"

namespace plenora {

namespace engine {
class Animator;
}

class UIBackgroundLoader : public UILoader {
 public:
  engine::Animator* animator = nullptr;  // the one on the loader's node when not set
  std::function<void()> OnShowed;

  void Show(std::function<void()> onShowed);
  // Waits `delay` seconds (rounded to whole milliseconds) first when it is above zero.
  void Hide(float delay = 0.0f);

 protected:
  void Awake() override;
  void OnClipEnded(const std::string& eventName) override;
};

}  // namespace plenora

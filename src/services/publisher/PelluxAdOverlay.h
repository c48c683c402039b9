#pragma once
// A full-screen stand-in for a publisher ad: dims the game, shows what plays and counts down.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace plenora::engine {
class Text;
}

namespace plenora {

class PelluxAdOverlay : public engine::Component {
 public:
  // Builds the overlay above every screen, or answers false when no engine runs.
  static bool Open(const std::string& title, float duration, std::function<void()> onClosed);
  // The banner strip at the bottom of the screen; Close removes it.
  static void OpenBanner();
  static void CloseBanner();

 protected:
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  float remaining_ = 0;
  engine::Text* countdown_ = nullptr;
  std::function<void()> onClosed_;
};

}  // namespace plenora

#pragma once
// The one notice that progress cannot be saved ("进度无法保存"): a quiet line over every screen
// that shows when the disk starts refusing writes and fades on its own. It never blocks a touch:
// play goes on, in memory, and the game keeps trying at every change.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace plenora::engine {
class CanvasGroup;
class Text;
}  // namespace plenora::engine

namespace plenora {

class StorageNotice : public engine::Component {
 public:
  engine::CanvasGroup* group = nullptr;
  engine::Text* label = nullptr;
  float visibleSeconds = 4.0f;
  float fadeSeconds = 0.4f;

  void Show();
  bool IsShowing() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int listener_ = 0;
  engine::TweenPtr fade_;
};

}  // namespace plenora

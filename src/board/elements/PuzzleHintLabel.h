#pragma once
// The level's text hint over the board; empty until the onboarding is done.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace plenora {

class PuzzleHintLabel : public engine::Component {
 public:
  void Initialize(const std::string& hint);
  void Show();
  void Hide();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Text* Label();
  engine::CanvasGroup* Group();
  engine::Text* label = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
};

}  // namespace plenora

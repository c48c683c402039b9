#pragma once
// The layer of gameplay buttons and tutorial objects above the board. Keeps clear of a bottom
// cut-out and asks for the banner while the level is on screen.
#include <cstdint>

#include "engine/core/Component.h"
#include "puzzle/content/LevelPreset.h"

namespace plenora {

class HintButton;
class PuzzleHintLabel;

enum class GameplayOverlayElements : std::int32_t {
  None = 0, HintButton = 1, UndoButton = 2, ReturnButton = 4, ZoomButton = 8, All = 65535
};

class GameplayOverlay : public engine::Component {
 public:
  void Initialize(const LevelPreset& levelPreset);
  HintButton* GetHintButton();
  PuzzleHintLabel* GetHintLabel();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  HintButton* hintButton = nullptr;
  PuzzleHintLabel* hintLabel = nullptr;
};

}  // namespace plenora

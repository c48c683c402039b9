#pragma once
// One block of the map: its title, how many finished pictures open it ("7 / 10") and a grid of
// level buttons, recycled through a pool as the map's list reuses the block for other blocks.
#include <string>
#include <vector>

#include "board/pool/Pooling.h"
#include "engine/core/Component.h"
#include "engine/ui/UiAction.h"
#include "frame/session/RunningGame.h"
#include "meta/collection/LevelButton.h"

namespace plenora {

namespace engine {
class Node;
class Text;
}  // namespace engine

struct LevelsBlockConfig;

// Where a block's buttons go: square cells in rows under a header.
struct LevelsGrid {
  static constexpr float kHeaderHeight = 190.0f;
  static constexpr float kPadding = 64.0f;
  static constexpr float kSpacing = 44.0f;
  static constexpr float kWideCell = 480.0f;  // width per column on wide windows, spacing included
  static constexpr float kFooter = 56.0f;

  int columns = 2;
  float width = 1080.0f;

  static LevelsGrid ForDevice(float width);
  float CellSize() const;
  float HeightFor(int buttonCount) const;
  // The top-left corner of cell `index`, from the buttons root's top-left.
  engine::Vec2 CellPosition(int index) const;
};

class LevelsBlockView : public engine::Component {
 public:
  static constexpr const char* kConditionFormat = "{0} / {1}";
  // Any button of any block was tapped (after the block's own answer).
  static engine::UiAction& OnButtonClick() { return RunningGame::Current().levelsBlockClick; }  // state: frame/session/RunningGame.h

  engine::Node* conditionRoot = nullptr;
  engine::Node* conditionLock = nullptr;  // the padlock beside the count, shown while the block is closed
  engine::Text* conditionLabel = nullptr;
  engine::Text* titleLabel = nullptr;
  engine::Node* levelButtonsRoot = nullptr;
  std::string levelButtonTemplate;
  LevelsGrid grid;

  const std::vector<LevelButton*>& Buttons() const { return buttons; }
  LevelsBlockConfig* Block() const { return block_; }

  void Initialize(LevelsBlockConfig& block);
  void FillButtons(LevelsBlockConfig& block, bool isUnlocked);
  LevelButton* FindButton(const std::string& id) const;

  // How many buttons a block shows now: levels the content knows, less rewarded levels while no
  // video can be watched.
  static int ShownButtonsCount(const LevelsBlockConfig& block);
  static std::string FormatCondition(int completed, int required);

 private:
  void OnLevelButtonClick();
  void ReleaseButtons();
  void LayOut();

  std::vector<LevelButton*> buttons;
  LevelsBlockConfig* block_ = nullptr;
  Pooling<LevelButton> pool;
  bool isInit = false;
};

}  // namespace plenora

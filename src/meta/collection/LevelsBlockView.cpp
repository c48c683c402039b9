/*
 * Fills one block of the map and places its buttons. Initialize compares the number of finished
 * levels with the block's requirement, sets the header and lock, and passes the result to
 * FillButtons, which swaps the pooled buttons and lays them out with LevelsGrid. The grid is plain
 * arithmetic on its width and column count, so both must be set before the buttons are filled. A
 * tap comes back through OnLevelButtonClick, which counts the finished levels again.
 */
#include "meta/collection/LevelsBlockView.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "frame/director/Director.h"
#include "frame/host/DeviceInfo.h"
#include "frame/ui/UIManager.h"
#include "meta/collection/UICompleteToUnlockScreen.h"
#include "progress/Inventory.h"
#include "puzzle/content/ContentManager.h"
#include "puzzle/content/LevelsBlockConfig.h"
#include "services/channel/KivAdsManager.h"

namespace plenora {
namespace {

bool IsContentOpen() {
  const GlobalSettings* settings = Director::GlobalSettings();
  return settings && settings->IsContentOpenDebug();
}

int CompletedLevels() {
  const Inventory* inventory = Director::Inventory();
  return inventory ? inventory->CompletedLevelsCount() : 0;
}

}  // namespace

LevelsGrid LevelsGrid::ForDevice(float width) {
  const DeviceInfo* device = Director::DeviceInfo();
  LevelsGrid grid;
  grid.columns = device && device->IsTablet ? 3 : 2;
  // A wide window (landscape, a desktop) takes more columns of about a phone's cell size
  // rather than a few huge pictures.
  grid.columns = std::max(grid.columns, static_cast<int>(width / kWideCell));
  grid.width = width;
  return grid;
}

// Shares out what padding and gaps leave: 1080 - 128 - 44 = 908, so two columns get cells of 454.
// The result never drops below 1, however narrow the width.
float LevelsGrid::CellSize() const {
  const float room = width - 2 * kPadding - kSpacing * static_cast<float>(columns - 1);
  return std::max(1.0f, room / static_cast<float>(std::max(1, columns)));
}

float LevelsGrid::HeightFor(int buttonCount) const {
  // Rounds up to whole rows: 5 buttons in 2 columns take 3 rows, 3 * 454 + 2 * 44 = 1450, and 1696
  // with header and footer. An empty block keeps just those two, 246.
  const int rows = (std::max(0, buttonCount) + columns - 1) / std::max(1, columns);
  const float gridHeight = rows > 0 ? rows * CellSize() + (rows - 1) * kSpacing : 0.0f;
  return kHeaderHeight + gridHeight + kFooter;
}

// Rows go down as negative y. With cells of 454 the step is 498, so index 3 in two columns lands
// at (562, -498). The header is not included here.
engine::Vec2 LevelsGrid::CellPosition(int index) const {
  const int column = index % std::max(1, columns), row = index / std::max(1, columns);
  const float step = CellSize() + kSpacing;
  return {kPadding + column * step, -row * step};
}

// Both placeholders must be in kConditionFormat, since replace throws when find comes back
// empty-handed.
std::string LevelsBlockView::FormatCondition(int completed, int required) {
  std::string text = kConditionFormat;
  text.replace(text.find("{0}"), 3, std::to_string(completed));
  text.replace(text.find("{1}"), 3, std::to_string(required));
  return text;
}

// Applies the same tests as FillButtons and LevelButton::Initialize without creating buttons.
// Change them together, or this count stops matching the grid.
int LevelsBlockView::ShownButtonsCount(const LevelsBlockConfig& block) {
  ContentManager* content = Director::Content();
  if (!content) return 0;
  const bool videoReady = KivAdsManager::isRewardedAvailable(KivAdsManager::level_up_mfzs);
  int count = 0;
  for (const LevelConfig& level : block.levels) {
    int number = 0;
    content->GetLevelConfig(level.id, number);
    if (number > 0 && level.Preset() && (level.type != LevelType::Rewarded || videoReady)) ++count;
  }
  return count;
}

void LevelsBlockView::Initialize(LevelsBlockConfig& block) {
  // The view is initialized again for other blocks, but its pool is set up only once.
  if (!isInit) {
    pool.Initialize(levelButtonTemplate, levelButtonsRoot ? levelButtonsRoot : GetNode());
    isInit = true;
  }
  block_ = &block;
  const int completed = CompletedLevels();
  if (titleLabel) titleLabel->SetText("第 " + block.name + " 章");
  if (conditionLabel)
    conditionLabel->SetText(FormatCondition(std::min(completed, block.completeLevelsRequired), block.completeLevelsRequired));
  if (conditionRoot) conditionRoot->SetActive(block.name != "1");
  const bool unlocked = completed >= block.completeLevelsRequired || IsContentOpen();
  if (conditionLock) conditionLock->SetActive(!unlocked);
  FillButtons(block, unlocked);
}

// The listener comes off before the button returns to the pool, as FillButtons adds one each time
// it collects a button.
void LevelsBlockView::ReleaseButtons() {
  for (LevelButton* button : buttons) {
    button->RemoveOnClickListener(this, &LevelsBlockView::OnLevelButtonClick);
    pool.Release(button);
  }
  buttons.clear();
}

void LevelsBlockView::FillButtons(LevelsBlockConfig& block, bool isUnlocked) {
  ReleaseButtons();
  ContentManager* content = Director::Content();
  if (!content) return;
  for (LevelConfig& level : block.levels) {
    int number = 0;
    if (!content->GetLevelConfig(level.id, number) || number <= 0) continue;  // warned by the lookup
    LevelButton* button = pool.Collect();
    if (!button) return;  // the template is broken; the pool said why
    if (!button->Initialize(level, number, isUnlocked)) {
      pool.Release(button);
      continue;  // a level without a preset is left out (logged by the button); the rest stay
    }
    button->AddOnClickListener(this, &LevelsBlockView::OnLevelButtonClick);
    buttons.push_back(button);
  }
  LayOut();
}

// Only active buttons use up a cell, while hidden ones stay in the list, where FindButton can
// still return them.
void LevelsBlockView::LayOut() {
  int cell = 0;
  const float size = grid.CellSize();
  for (LevelButton* button : buttons) {
    if (!button->GetNode()->ActiveSelf()) continue;  // a hidden rewarded level leaves no gap
    auto& t = button->Transform();
    t.SetAnchors({0, 1}, {0, 1});
    t.SetPivot({0, 1});
    t.SetSizeDelta({size, size});
    t.SetAnchoredPosition(grid.CellPosition(cell++));
  }
}

LevelButton* LevelsBlockView::FindButton(const std::string& id) const {
  for (LevelButton* button : buttons)
    if (button->Config() && button->Config()->id == id) return button;
  return nullptr;
}

void LevelsBlockView::OnLevelButtonClick() {
  // With 10 levels required and 7 finished, the notice gets 3. Zero or less means the block is
  // open and no notice appears.
  const int levelsToComplete = IsContentOpen() || !block_ ? 0 : block_->completeLevelsRequired - CompletedLevels();
  if (levelsToComplete > 0) {
    UIManager* ui = Director::UI();
    auto* notice = ui ? ui->Screens().CreateScreen<UICompleteToUnlockScreen>() : nullptr;
    if (notice) {
      notice->Show(levelsToComplete);
    } else {
      engine::Log::Error("[LevelsBlockView] the locked-block notice could not open");
    }
  }
  OnButtonClick().Invoke();
}

}  // namespace plenora

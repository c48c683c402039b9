/*
 * Turns taps on chests into spent keys and paid rewards. The grid hooks itself into its cells on
 * Awake; a cell passes its tap up, the grid checks the keys, picks the reward and hands it back
 * for the cell to pay and open. openedCells_ is the grid's own record of opened chests, and both
 * the random pick and the all-open test read it. The finished opening is passed on through
 * OnCellOpened.
 */
#include "meta/chestroom/UIChestRoomGrid.h"

#include "engine/core/Handle.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "meta/chestroom/UIChestRoomKeys.h"
#include "meta/chestroom/UIChestRoomRewardCell.h"
#include "meta/complete/RemoteRewards.h"
#include "meta/complete/Rewards.h"

namespace plenora {
namespace {
const RewardEntry kDefaultReward{RewardType::Gems, 50};
const RewardEntry kDefaultBestReward{RewardType::Hints, 3};
}  // namespace

void UIChestRoomGrid::Awake() {
  for (UIChestRoomRewardCell* cell : cells) {
    if (!cell) continue;
    cell->OnClick = [this](UIChestRoomRewardCell& c) { OnCellClick(c); };
    cell->OnOpened = [this](UIChestRoomRewardCell& c) { CellOpened(c); };
  }
}

void UIChestRoomGrid::OnDestroy() {
  // Idle's delayed calls are owned by this grid and go with it; the cells also drop their
  // callbacks, which capture this.
  engine::Tweens::Kill(this);
  for (UIChestRoomRewardCell* cell : cells) {
    if (!cell) continue;
    cell->OnClick = nullptr;
    cell->OnOpened = nullptr;
  }
}

const RewardEntry& UIChestRoomGrid::BestReward() {
  if (!bestReward_)
    bestReward_ = Rewards::GetWeightedReward(ReadRemoteRewards(kBestRewardsKey, "UIChestRoomGrid")).value_or(kDefaultBestReward);
  return *bestReward_;
}

RewardEntry UIChestRoomGrid::GetReward() {
  if (!availableRewards_) availableRewards_ = ReadRemoteRewards(kRewardsKey, "UIChestRoomGrid");
  return Rewards::GetWeightedReward(*availableRewards_).value_or(kDefaultReward);
}

void UIChestRoomGrid::SetCellReward(UIChestRoomRewardCell& cell) {
  // The best chest is recognised by address. Until one is chosen the pointer is null, which no
  // cell matches, so chests of the first pack draw ordinary rewards.
  const bool best = &cell == bestRewardCell_;
  const RewardEntry reward = best ? BestReward() : GetReward();
  cell.SetReward(reward.type, reward.amount);
  if (best) cell.MarkBest();
}

UIChestRoomRewardCell* UIChestRoomGrid::GetRandomAvailableCell() const {
  std::vector<UIChestRoomRewardCell*> closed;
  for (UIChestRoomRewardCell* cell : cells)
    if (cell && !openedCells_.contains(cell)) closed.push_back(cell);
  if (closed.empty()) return nullptr;
  return closed[engine::Random::Range(0, static_cast<int>(closed.size()))];
}

bool UIChestRoomGrid::IsAllChestsOpened() const {
  for (const UIChestRoomRewardCell* cell : cells)
    if (cell && !openedCells_.contains(cell)) return false;
  return true;
}

void UIChestRoomGrid::Idle() {
  for (size_t i = 0; i < cells.size(); ++i) {
    engine::Handle<UIChestRoomRewardCell> cell(cells[i]);
    if (!cell) continue;
    // The start is staggered by index: with an offset of 0.1 the fourth chest wakes after 0.3 s. A
    // null slot still uses up its turn.
    engine::Tweens::DelayedCall(static_cast<float>(i) * animationOffset, [cell] {
      if (UIChestRoomRewardCell* c = cell.Get()) c->Idle();
    })->SetOwner(this);
  }
}

void UIChestRoomGrid::OnCellClick(UIChestRoomRewardCell& cell) {
  if (!keys || keys->ActiveKeysCount() <= 0 || cell.IsOpened() || openedCells_.contains(&cell)) return;
  keys->Add(-1);
  // Recorded before ReceiveReward, because a chest without an "Open" clip reports its opening
  // inside that call, and listeners then ask IsAllChestsOpened. The reward must also be set first,
  // since ReceiveReward pays whatever the cell holds.
  openedCells_.insert(&cell);
  SetCellReward(cell);
  cell.ReceiveReward();
  if (OnCellClicked) OnCellClicked(cell);
  // Happens once, after the last key of the first pack. The chest just tapped is already recorded
  // as opened, so it cannot be picked; if none is left closed, the pointer stays null.
  if (keys->ActiveKeysCount() == 0 && !isFirstPackOpened_) {
    isFirstPackOpened_ = true;
    bestRewardCell_ = GetRandomAvailableCell();
  }
}

void UIChestRoomGrid::CellOpened(UIChestRoomRewardCell& cell) {
  if (OnCellOpened) OnCellOpened(cell);
}

}  // namespace plenora

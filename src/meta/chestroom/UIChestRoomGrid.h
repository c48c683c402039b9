#pragma once
// The chests of the room and their rules: a tap spends a key and opens a chest, which pays at
// once; when the first pack of keys is spent, the room's best reward hides in one of the chests
// still closed and stays there.
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "meta/complete/RewardEntry.h"

namespace plenora {

class UIChestRoomKeys;
class UIChestRoomRewardCell;

class UIChestRoomGrid : public engine::Component {
 public:
  static constexpr const char* kRewardsKey = "chests_room_rewards";
  static constexpr const char* kBestRewardsKey = "chests_room_best_rewards";

  std::vector<UIChestRoomRewardCell*> cells;
  float animationOffset = 0.1f;
  UIChestRoomKeys* keys = nullptr;

  std::function<void(UIChestRoomRewardCell&)> OnCellClicked;
  std::function<void(UIChestRoomRewardCell&)> OnCellOpened;

  // Drawn once from "chests_room_best_rewards" (3 hints when it yields nothing) and kept, so
  // that the preview and the best chest pay the same.
  const RewardEntry& BestReward();
  // A reward of "chests_room_rewards" (read once); 50 gems when it yields nothing.
  RewardEntry GetReward();
  void SetCellReward(UIChestRoomRewardCell& cell);
  // Any closed chest, each as likely as the others; none once every chest is open.
  UIChestRoomRewardCell* GetRandomAvailableCell() const;
  bool IsAllChestsOpened() const;
  // The chests become tappable one after another.
  void Idle();

  UIChestRoomRewardCell* BestRewardCell() const { return bestRewardCell_; }
  const std::set<const UIChestRoomRewardCell*>& OpenedCells() const { return openedCells_; }

  void OnCellClick(UIChestRoomRewardCell& cell);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void CellOpened(UIChestRoomRewardCell& cell);

  std::set<const UIChestRoomRewardCell*> openedCells_;
  UIChestRoomRewardCell* bestRewardCell_ = nullptr;
  bool isFirstPackOpened_ = false;
  std::optional<std::vector<WeightedRewardEntry>> availableRewards_;
  std::optional<RewardEntry> bestReward_;
};

}  // namespace plenora

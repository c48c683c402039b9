/*
 * Feeds the months to a scroll list that reuses its blocks, and moves the cup bar to the month
 * scrolled into view. Initialize computes the cell counts, which set the block heights, before it
 * gives the list its items; the next Update restores the saved position. After that, each change
 * of position is saved, and the cups change when another month reaches the check line.
 */
#include "meta/challenge/UIChallengeScroll.h"

#include "engine/core/Node.h"
#include "engine/core/Templates.h"
#include "engine/ui/ScrollList.h"
#include "frame/director/Director.h"
#include "meta/challenge/ChallengeCalendar.h"
#include "meta/challenge/ChallengeRemote.h"
#include "meta/challenge/UIChallengeCells.h"
#include "meta/challenge/UIChallengeCups.h"
#include "progress/Inventory.h"

namespace plenora {

void UIChallengeScroll::Initialize(UIChallengeCups* cupBar, const std::vector<const DailyChallenge*>& challenges,
                                   const std::string& cellsTemplate) {
  cups = cupBar;
  // Reversed, so the last month given, the newest, is item 0 at the top.
  months_.assign(challenges.rbegin(), challenges.rend());
  // The screen sets up the cups for this month itself, so it counts as already shown.
  lastCupsChallenge = challenges.empty() ? nullptr : challenges.back();
  if (!scroll) return;
  grid_ = LevelsGrid::ForDevice(scroll->Transform().Size().x);
  const DateTime now = challenge_remote::Now();
  cellCounts_.clear();
  // A block creates one cell per listed day, so this gives its height without building it.
  for (const DailyChallenge* month : months_)
    cellCounts_.push_back(static_cast<int>(ChallengeCalendar(*month, now).ListedDays().size()));
  scroll->SetItemBuilder([cellsTemplate](engine::Node& content) { return engine::Templates::Instantiate(cellsTemplate, &content); });
  scroll->SetItemBinder([this](engine::Node& item, int index) {
    auto* cells = item.GetComponent<UIChallengeCells>();
    if (!cells || index >= static_cast<int>(months_.size())) return;
    cells->grid = grid_;
    cells->Initialize(*months_[index]);
    // When a day is added the count must follow the cells, or the block would keep its old height.
    cells->OnCellsChanged = [this, cells, index] {
      if (index < static_cast<int>(cellCounts_.size()))
        cellCounts_[index] = static_cast<int>(cells->generatedCellsDictionary.size());
      ResetLayout();
    };
    CollectCells();
  });
  scroll->SetItemCount(static_cast<int>(months_.size()));
  ResetLayout();
  CollectCells();
  isInitialized = true;
  // Placing waits for the next Update, which reads the list's scroll range at that time.
  placePending_ = true;
}

void UIChallengeScroll::Clear() {
  months_.clear();
  cellCounts_.clear();
  cellsList.clear();
  lastCupsChallenge = nullptr;
  isInitialized = false;
  if (scroll) scroll->SetItemCount(0);  // the list keeps the blocks for reuse
}

void UIChallengeScroll::ResetLayout() {
  if (!scroll) return;
  scroll->SetItemHeights([this](int index) {
    const int cells = index < static_cast<int>(cellCounts_.size()) ? cellCounts_[index] : 0;
    return UIChallengeCells::HeightFor(grid_, cells);
  });
}

float UIChallengeScroll::NormalizedScrollPosition() const {
  if (!scroll) return 1.0f;
  const float max = scroll->MaxScrollPosition();
  // 1 is the top and 0 the bottom: position 200 of 800 gives 0.75. A list too short to scroll
  // counts as the top.
  return max > 0 ? 1.0f - scroll->ScrollPosition() / max : 1.0f;
}

void UIChallengeScroll::CollectCells() {
  cellsList.clear();
  if (!scroll || !scroll->Content()) return;
  for (const auto& child : scroll->Content()->Children()) {
    auto* cells = child->GetComponent<UIChallengeCells>();
    if (cells && child->ActiveSelf() && !child->IsDestroyPending()) cellsList.push_back(cells);
  }
}

const DailyChallenge* UIChallengeScroll::ChallengeInView() {
  if (!scroll || months_.empty()) return nullptr;
  // The last month whose top is at or above this line wins: with tops at 0, 500 and 900, a line at
  // 600 gives item 1.
  const float checker = scroll->ScrollPosition() + challengeCheckerYPosition;
  int inView = 0;
  for (int i = 0; i < static_cast<int>(months_.size()); ++i)
    if (scroll->ItemTop(i) <= checker) inView = i;
  return months_[inView];
}

void UIChallengeScroll::FollowMonthInView() {
  const DailyChallenge* month = ChallengeInView();
  if (!month || month == lastCupsChallenge || !cups) return;
  lastCupsChallenge = month;
  const Inventory* inventory = Director::Inventory();
  const int stars = inventory ? ChallengeCalendar(*month, challenge_remote::Now())
                                    .StarsCount(*inventory, challenge_remote::TutorialLevelId())
                              : 0;
  cups->Setup(*month, stars);
  cups->PlayBounceAnimation();
}

void UIChallengeScroll::Update(float) {
  if (!isInitialized || !scroll) return;
  if (placePending_) {
    placePending_ = false;
    scroll->StopMovement();
    // The reverse of NormalizedScrollPosition: a saved 0.75 with a range of 800 gives 200.
    scroll->SetScrollPosition((1.0f - scrollPosition()) * scroll->MaxScrollPosition());
    // Remembered here, or the next Update would take the placing for a scroll.
    lastScroll_ = scroll->ScrollPosition();
    CollectCells();
    return;
  }
  if (scroll->ScrollPosition() != lastScroll_) {
    lastScroll_ = scroll->ScrollPosition();
    scrollPosition() = NormalizedScrollPosition();
    CollectCells();
    FollowMonthInView();
  }
}

}  // namespace plenora

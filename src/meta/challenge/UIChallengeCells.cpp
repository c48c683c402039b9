/*
 * Builds one month's block: the header, then a cell for each listed day, then the positions. The
 * map of created cells, keyed by level index, keeps a day from being added twice. When a cell's
 * countdown ends, the same creation path adds the days now due, and OnCellsChanged lets the scroll
 * list recompute its heights.
 */
#include "meta/challenge/UIChallengeCells.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "meta/challenge/ChallengeCalendar.h"
#include "meta/challenge/ChallengeRemote.h"
#include "meta/challenge/UIChallengeCell.h"
#include "meta/challenge/UIChallengeCellsHeader.h"

namespace plenora {

float UIChallengeCells::HeightFor(const LevelsGrid& grid, int cells) { return grid.HeightFor(cells); }

void UIChallengeCells::Initialize(const DailyChallenge& month) {
  challenge = &month;
  if (header) header->Setup(month);
  // A block can be bound to another month, and CreateCell refuses an index still in the map, so
  // the old cells go first.
  Clear();
  for (int index : ChallengeCalendar(month, challenge_remote::Now()).ListedDays()) CreateCell(index, false);
  LayOut();
}

UIChallengeCell* UIChallengeCells::CreateCell(int index, bool isAsFirstSibling) {
  if (!challenge || index < 0 || index >= challenge->LevelsCount() || generatedCellsDictionary.count(index)) return nullptr;
  engine::Node* parent = contentRect ? contentRect : GetNode();
  engine::Node* made = engine::Templates::Instantiate(cellTemplate, parent);
  auto* cell = made ? made->GetComponent<UIChallengeCell>() : nullptr;
  if (!cell) {
    engine::Log::Error("[UIChallengeCells] the cell template \"" + cellTemplate + "\" is broken");
    if (made) engine::Destroy(made);
    return nullptr;
  }
  // Sibling order is the layout order, so sibling 0 takes the first slot.
  if (isAsFirstSibling) made->SetSiblingIndex(0);
  // The map and levelIds count from 0, the cell from day 1: index 4 becomes day 5.
  cell->Initialize(challenge->levelIds[index], index + 1, *challenge, true);
  generatedCellsDictionary[index] = cell;
  cell->OnCellTimerFinished = [this](int day) { UpdateNextCell(day); };
  return cell;
}

void UIChallengeCells::UpdateNextCell(int day) {
  if (!challenge) return;
  for (int index : ChallengeCalendar(*challenge, challenge_remote::Now()).DaysToListAfterTimer(day)) CreateCell(index, true);
  LayOut();
  if (OnCellsChanged) OnCellsChanged();
}

void UIChallengeCells::Clear() {
  for (auto& [index, cell] : generatedCellsDictionary) {
    // The node can stay among the children until its destruction is carried out, so it is hidden
    // at once.
    cell->GetNode()->SetActive(false);
    engine::Destroy(cell->GetNode());
  }
  generatedCellsDictionary.clear();
}

// Cells in sibling order, row by row; cells being destroyed are skipped.
void UIChallengeCells::LayOut() {
  engine::Node* parent = contentRect ? contentRect : GetNode();
  int slot = 0;
  for (const auto& child : parent->Children()) {
    if (!child->GetComponent<UIChallengeCell>() || child->IsDestroyPending()) continue;
    const float size = grid.CellSize();
    auto& t = child->Transform();
    t.SetAnchors({0, 1}, {0, 1});
    t.SetPivot({0, 1});
    t.SetSizeDelta({size, size});
    // The slot advances only for cells kept, so skipped children leave no gap.
    t.SetAnchoredPosition(grid.CellPosition(slot++));
  }
}

}  // namespace plenora

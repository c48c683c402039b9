/*
 * Builds the grid and keeps its lists in step as lines come and go. A line lives in a numbered
 * slot: byStart_ leads from its end ids to the slot, and the cells it passes, or everywhere_, list
 * that slot for queries. Add and Remove must walk the same cells, which holds because the grid's
 * measures are fixed in the constructor and the slot keeps the end points first given.
 */
#include "puzzle/geometry/LineGrid.h"

#include <algorithm>
#include <cmath>

namespace plenora {

namespace {
constexpr int kMaxCellsPerSide = 2048;

int ClampCell(double at, int count) {
  // The limits are compared as doubles before the cast, since casting a value outside int's range
  // is undefined. With 4 cells, -0.2 gives 0 and 7.3 gives 3.
  if (!(at >= 0.0)) return 0;  // also NaN
  if (at >= count - 1) return count - 1;
  return static_cast<int>(at);
}
}  // namespace

LineGrid::LineGrid(Rect area, int cellsWanted, int idCount) : byStart_(static_cast<std::size_t>(std::max(0, idCount))) {
  double width = std::isfinite(area.width) ? std::max(0.0, static_cast<double>(area.width)) : 0.0;
  double height = std::isfinite(area.height) ? std::max(0.0, static_cast<double>(area.height)) : 0.0;
  originX_ = std::isfinite(area.x) ? area.x : 0.0;
  originY_ = std::isfinite(area.y) ? area.y : 0.0;
  const double side = std::max(width, height);
  if (side <= 0.0) {
    width = height = 1.0;
  } else {
    // A flat picture still gets square-ish cells.
    width = std::max(width, side * 1e-3);
    height = std::max(height, side * 1e-3);
  }
  const double cells = std::max(1, cellsWanted);
  // Splits the wanted cells by the picture's shape. For 200x100 and 50 cells: sqrt(50 * 2) = 10
  // columns and 50 / 10 = 5 rows, so cells are 20x20 and the margin is 1.
  columns_ = std::clamp(static_cast<int>(std::ceil(std::sqrt(cells * width / height))), 1, kMaxCellsPerSide);
  rows_ = std::clamp(static_cast<int>(std::ceil(cells / columns_)), 1, kMaxCellsPerSide);
  cellWidth_ = width / columns_;
  cellHeight_ = height / rows_;
  // Wide enough to cover float rounding of the crossing test near cell borders.
  margin_ = std::min(cellWidth_, cellHeight_) * 0.05;
  cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
}

int LineGrid::Column(double x) const { return ClampCell((x - originX_) / cellWidth_, columns_); }
int LineGrid::Row(double y) const { return ClampCell((y - originY_) / cellHeight_, rows_); }

// The caller checks a first. The pair is ordered, so a-b does not find b-a, and the pointer lasts
// only until that start's list changes.
std::pair<int, int>* LineGrid::Find(int a, int b) {
  for (auto& entry : byStart_[static_cast<std::size_t>(a)]) {
    if (entry.first == b) return &entry;
  }
  return nullptr;
}

void LineGrid::Add(int a, int b, Vector2 start, Vector2 end) {
  const int ids = static_cast<int>(byStart_.size());
  if (a < 0 || a >= ids || b < 0 || b >= ids) return;
  if (auto* known = Find(a, b)) {
    // A repeated pair only raises the count; the end points passed this time are ignored.
    ++lines_[static_cast<std::size_t>(known->second)].references;
    return;
  }
  int slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<int>(lines_.size());
    lines_.emplace_back();
    // marks_ grows together with lines_, one mark per slot. A reused slot may keep its old mark,
    // because each query compares with a new stamp.
    marks_.push_back(0u);
  }
  byStart_[static_cast<std::size_t>(a)].emplace_back(b, slot);
  lines_[static_cast<std::size_t>(slot)] = {{a, b, start, end}, 1};
  if (!start.IsFinite() || !end.IsFinite()) {
    everywhere_.push_back(slot);
    return;
  }
  ForEachCell(start, end, [&](std::size_t cell) {
    cells_[cell].push_back(slot);
    return true;
  });
}

void LineGrid::Remove(int a, int b) {
  if (a < 0 || a >= static_cast<int>(byStart_.size())) return;
  auto* known = Find(a, b);
  if (!known) return;
  // Copied out now, because the swap with the last entry below overwrites *known.
  const int slot = known->second;
  auto& entry = lines_[static_cast<std::size_t>(slot)];
  // After two adds of a pair, the first removal leaves 1 and stops here; the second reaches 0 and
  // unlists the line.
  if (--entry.references > 0) return;
  auto& starts = byStart_[static_cast<std::size_t>(a)];
  *known = starts.back();
  starts.pop_back();
  freeSlots_.push_back(slot);
  const auto drop = [slot](std::vector<int>& list) {
    const auto at = std::find(list.begin(), list.end(), slot);
    if (at != list.end()) {
      *at = list.back();
      list.pop_back();
    }
  };
  if (!entry.line.start.IsFinite() || !entry.line.end.IsFinite()) {
    drop(everywhere_);
    return;
  }
  ForEachCell(entry.line.start, entry.line.end, [&](std::size_t cell) {
    drop(cells_[cell]);
    return true;
  });
}

}  // namespace plenora

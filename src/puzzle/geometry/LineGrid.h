#pragma once
// A uniform grid over a picture that finds the drawn lines near a new one, so that a line
// attempt costs about the same with ten drawn lines or twenty thousand.
//
// Lines are kept by ordered pair of end ids (0..idCount-1), counted: adding the same pair
// twice needs two removals. Each line is listed in every cell its segment passes, widened by a margin of a
// twentieth of a cell; a line with an end that is not finite is listed as near everything.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "puzzle/geometry/Vector2.h"

namespace plenora {

class LineGrid {
 public:
  struct Line {
    int a = -1;
    int b = -1;
    Vector2 start;
    Vector2 end;
  };

  // `area` must hold every end point; `cellsWanted` is a size hint (about one per end id).
  LineGrid(Rect area, int cellsWanted, int idCount);

  // Ends outside 0..idCount-1 are not kept.
  void Add(int a, int b, Vector2 start, Vector2 end);
  void Remove(int a, int b);

  // Calls test(line) once for each distinct line near the segment start-end, stopping at the
  // first true. Lines far from the segment are skipped: they cannot cross it.
  template <class Test>
  bool AnyNear(Vector2 start, Vector2 end, Test&& test) const {
    if (++stamp_ == 0) {  // wrapped: clear the marks once every 4 billion queries
      std::fill(marks_.begin(), marks_.end(), 0u);
      stamp_ = 1;
    }
    for (int slot : everywhere_) {
      if (Visit(slot) && test(lines_[static_cast<std::size_t>(slot)].line)) return true;
    }
    bool found = false;
    ForEachCell(start, end, [&](std::size_t cell) {
      for (int slot : cells_[cell]) {
        if (Visit(slot) && test(lines_[static_cast<std::size_t>(slot)].line)) {
          found = true;
          return false;
        }
      }
      return true;
    });
    return found;
  }

 private:
  struct Slot {
    Line line;
    int references = 0;
  };
  // The slot of line a-b in byStart_[a], or nothing.
  std::pair<int, int>* Find(int a, int b);
  bool Visit(int slot) const {
    auto& mark = marks_[static_cast<std::size_t>(slot)];
    if (mark == stamp_) return false;
    mark = stamp_;
    return true;
  }
  int Column(double x) const;
  int Row(double y) const;
  // Calls visit(cell) for every cell the widened segment passes; visit answers false to stop.
  template <class F>
  void ForEachCell(Vector2 start, Vector2 end, F&& visit) const;

  double originX_ = 0.0;
  double originY_ = 0.0;
  double cellWidth_ = 1.0;
  double cellHeight_ = 1.0;
  double margin_ = 0.0;
  int columns_ = 1;
  int rows_ = 1;
  std::vector<std::vector<int>> cells_;
  std::vector<Slot> lines_;
  std::vector<int> freeSlots_;
  std::vector<int> everywhere_;
  std::vector<std::vector<std::pair<int, int>>> byStart_;  // per start id: (end id, slot)
  mutable std::vector<std::uint32_t> marks_;
  mutable std::uint32_t stamp_ = 0;
};

template <class F>
void LineGrid::ForEachCell(Vector2 start, Vector2 end, F&& visit) const {
  const double x0 = start.x, y0 = start.y, x1 = end.x, y1 = end.y;
  const double low = std::min(y0, y1) - margin_;
  const double high = std::max(y0, y1) + margin_;
  const int firstRow = Row(low);
  const int lastRow = Row(high);
  for (int row = firstRow; row <= lastRow; ++row) {
    // The part of the segment inside this row's band, widened by the margin.
    const double top = std::max(low, originY_ + row * cellHeight_ - margin_);
    const double bottom = std::min(high, originY_ + (row + 1) * cellHeight_ + margin_);
    double left = std::min(x0, x1);
    double right = std::max(x0, x1);
    const double dy = y1 - y0;
    if (std::abs(dy) > 1e-12) {
      const double ta = std::clamp((top - y0) / dy, 0.0, 1.0);
      const double tb = std::clamp((bottom - y0) / dy, 0.0, 1.0);
      const double xa = x0 + (x1 - x0) * ta;
      const double xb = x0 + (x1 - x0) * tb;
      left = std::min(xa, xb);
      right = std::max(xa, xb);
    }
    const int firstColumn = Column(left - margin_);
    const int lastColumn = Column(right + margin_);
    for (int column = firstColumn; column <= lastColumn; ++column) {
      if (!visit(static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column))) {
        return;
      }
    }
  }
}

}  // namespace plenora

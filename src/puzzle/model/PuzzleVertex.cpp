/*
 * Keeps a vertex's drawn lines, its availability and its count of wrong lines in step. Changes
 * take a snapshot first and hand it to the observer afterwards, so the observer can compare old
 * and new state; listeners of OnUpdated run after that. UpdateAvailability recounts the wrong
 * lines whenever the open segment changes.
 */
#include "puzzle/model/PuzzleVertex.h"

#include <algorithm>

namespace plenora {

PuzzleVertex::PuzzleVertex(const PuzzlePresetVertex& presetVertex, IPuzzleVertexObserver* observer)
    : preset_(&presetVertex), observer_(observer), requiredTotal_(presetVertex.TotalRequiredConnectionsCount()) {
  const auto& entries = presetVertex.requiredConnections;
  for (std::size_t s = 0; s < entries.size(); ++s) {
    for (int n : entries[s]) requiredSegments_.emplace_back(n, static_cast<int>(s));
  }
  // Sorted by partner, earliest segment first, so a lookup finds the segment that counts.
  std::sort(requiredSegments_.begin(), requiredSegments_.end());
}

int PuzzleVertex::RequiredSegmentOf(int otherIndex) const {
  // Segments start at 0, so searching for -1 lands on the partner's first entry. With (4,0),
  // (4,2), (7,1), partner 4 gives 0, while 5 lands on (7,1) and gives -1.
  const auto it = std::lower_bound(requiredSegments_.begin(), requiredSegments_.end(), std::pair{otherIndex, -1});
  return it != requiredSegments_.end() && it->first == otherIndex ? it->second : -1;
}

void PuzzleVertex::IsAvailable(bool available) {
  const auto before = Snapshot();
  isAvailable_ = available;
  Notify(before);
  OnUpdated.Invoke();
}

bool PuzzleVertex::IsBelongsToPreviousSegments(int segmentIndex) const {
  // The given segment itself is excluded, and the limit is clamped to the lists that exist: index
  // 5 with 3 lists tests 0 to 2.
  const int last = std::min(segmentIndex, static_cast<int>(preset_->requiredConnections.size()));
  for (int s = 0; s < last; ++s) {
    if (IsBelongsToSegment(s)) return true;
  }
  return false;
}

void PuzzleVertex::UpdateAvailability(int segmentIndex) {
  IsAvailable(IsBelongsToSegment(segmentIndex) || IsBelongsToPreviousSegments(segmentIndex));
  const auto before = Snapshot();
  currentSegmentIndex_ = segmentIndex;
  requiredInOpenSegments_ = preset_->GetRequiredConnectionsCount(segmentIndex);
  // Recounted from nothing, because a line that was wrong may be required by the segment that just
  // opened.
  incorrect_ = 0;
  for (int n : active_) {
    if (!ContainsRequiredAvailableConnection(n)) ++incorrect_;
  }
  Notify(before);
  // IsAvailable already invoked this, but before the counts changed, so an available vertex
  // reports again.
  if (isAvailable_) OnUpdated.Invoke();
}

bool PuzzleVertex::ContainsRequiredAvailableConnection(int otherIndex) const {
  const int segment = RequiredSegmentOf(otherIndex);
  return segment >= 0 && segment <= currentSegmentIndex_;
}

bool PuzzleVertex::ContainsActiveConnection(int otherIndex) const {
  return std::binary_search(active_.begin(), active_.end(), otherIndex);
}

bool PuzzleVertex::CanAddConnection(const PuzzleVertex& other) const {
  if (!isAvailable_) return false;
  if (TotalConnectionsLeft() <= 0 || CurrentConnectionsLeft() <= 0) return false;
  return !ContainsActiveConnection(other);
}

bool PuzzleVertex::TryAddConnection(const PuzzleVertex& other) {
  if (!CanAddConnection(other)) return false;
  const int index = other.Index();
  const auto before = Snapshot();
  // Inserted in place to keep the list ascending, which the binary searches rely on.
  active_.insert(std::lower_bound(active_.begin(), active_.end(), index), index);
  if (!ContainsRequiredAvailableConnection(index)) ++incorrect_;
  Notify(before);
  if (observer_) observer_->OnVertexConnectionAdded(*this, index);
  OnUpdated.Invoke();
  return true;
}

void PuzzleVertex::RemoveActiveConnection(const PuzzleVertex& other) {
  const int index = other.Index();
  const auto it = std::lower_bound(active_.begin(), active_.end(), index);
  if (it != active_.end() && *it == index) {
    const auto before = Snapshot();
    active_.erase(it);
    if (!ContainsRequiredAvailableConnection(index)) --incorrect_;
    Notify(before);
  }
  // Invoked even when there was no such line to remove.
  OnUpdated.Invoke();
}

}  // namespace plenora

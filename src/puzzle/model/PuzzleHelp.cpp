// The player's ways out of wrong lines and dead ends: hints, undo, removal, the dead-end test.
#include <algorithm>

#include "puzzle/model/Puzzle.h"
#include "puzzle/model/PuzzleEvents.h"

namespace plenora {

PuzzleVertex* Puzzle::GetVertexWithMostConnectionsLeft() {
  PuzzleVertex* best = nullptr;
  for (auto& v : vertices_) {
    if (!best || v.CurrentConnectionsLeft() > best->CurrentConnectionsLeft()) best = &v;
  }
  return best;
}

PuzzleVertex* Puzzle::GetVertexWithMostIncorrectConnections() {
  PuzzleVertex* best = nullptr;
  for (auto& v : vertices_) {
    if (!best || v.IncorrectConnectionsCount() > best->IncorrectConnectionsCount()) best = &v;
  }
  return best;
}

PuzzleVertex* Puzzle::GetAvailableVertex() {
  const int index = NextSelectable(0);
  return index < 0 ? nullptr : &vertices_[static_cast<std::size_t>(index)];
}

std::vector<PuzzleVertex*> Puzzle::GetAvailableVertices() {
  std::vector<PuzzleVertex*> found;
  for (int i = NextSelectable(0); i >= 0; i = NextSelectable(i + 1)) found.push_back(&vertices_[static_cast<std::size_t>(i)]);
  return found;
}

bool Puzzle::TryUseHint() {
  // Nothing to help with: the picture is done, or the segment is and the next one is not open yet.
  if (IsComplete() || IsSegmentComplete()) return false;
  PuzzleVertex* v = GetVertexWithMostConnectionsLeft();
  if (!v) return false;
  RemoveIncorrectConnections(*v);
  // Clear the partners too, so that they have room for the lines to come.
  for (const auto& entry : v->RequiredConnections()) {
    for (int n : entry) {
      if (PuzzleVertex* partner = VertexAt(n)) RemoveIncorrectConnections(*partner);
    }
  }
  bool added = false;
  for (const auto& entry : v->RequiredConnections()) {
    for (int n : entry) {
      if (v->ContainsRequiredAvailableConnection(n) && TryAddConnection(v->Index(), n, ConnectionChecks::None())) added = true;
    }
  }
  CheckTrianglesCompleteness();
  CheckSegmentCompleteness();
  return added;
}

void Puzzle::RemoveIncorrectConnections(PuzzleVertex& vertex) {
  for (std::size_t i = activeConnections_.size(); i-- > 0;) {
    if (i >= activeConnections_.size()) continue;  // listeners may have removed lines meanwhile
    const PuzzleConnection line = activeConnections_[i];
    const int otherIndex = line.GetOther(vertex.Index());
    PuzzleVertex* other = VertexAt(otherIndex);
    if (otherIndex < 0 || !other || vertex.ContainsRequiredAvailableConnection(otherIndex)) continue;
    vertex.RemoveActiveConnection(*other);
    other->RemoveActiveConnection(vertex);
    EraseActive(i);
    Publish(PuzzleConnectionRemovedEvent{line});
  }
}

bool Puzzle::TryUndo() {
  if (activeConnections_.empty()) return false;
  ++segmentUndosCount_;
  if (services_ && services_->IsFastUndoEnabled()) FastUndo();
  else UndoLastConnection();
  Publish(PuzzleUndoPerformedEvent{});
  return true;
}

void Puzzle::UndoLastConnection() {
  if (activeConnections_.empty()) return;
  RemoveConnection(PuzzleConnection(activeConnections_.back()));
}

void Puzzle::FastUndo() {
  if (!ContainsIncorrectConnections()) {
    UndoLastConnection();
    return;
  }
  for (std::size_t i = activeConnections_.size(); i-- > 0;) {
    if (i >= activeConnections_.size()) continue;
    const PuzzleConnection line = activeConnections_[i];
    if (!IsConnectionRequiredAndAvailable(line)) RemoveConnection(line);
  }
}

bool Puzzle::ContainsIncorrectConnections() const {
  for (const auto& line : activeConnections_) {
    const PuzzleVertex* a = VertexAt(line.IndexA());
    if (a && !a->ContainsRequiredAvailableConnection(line.IndexB())) return true;
  }
  return false;
}

void Puzzle::RemoveConnection(const PuzzleConnection& connection) {
  PuzzleVertex* a = VertexAt(connection.IndexA());
  PuzzleVertex* b = VertexAt(connection.IndexB());
  for (std::size_t i = activeConnections_.size(); i-- > 0;) {
    if (i >= activeConnections_.size() || activeConnections_[i] != connection) continue;
    EraseActive(i);
    if (a && b) {
      a->RemoveActiveConnection(*b);
      b->RemoveActiveConnection(*a);
    }
    Publish(PuzzleConnectionRemovedEvent{connection});
  }
}

void Puzzle::RemoveActiveConnections(PuzzleVertex& vertex) {
  int removed = 0;
  for (std::size_t i = activeConnections_.size(); i-- > 0;) {
    if (i >= activeConnections_.size()) continue;
    const PuzzleConnection line = activeConnections_[i];
    const int otherIndex = line.GetOther(vertex.Index());
    if (otherIndex < 0) continue;
    if (PuzzleVertex* other = VertexAt(otherIndex)) {
      vertex.RemoveActiveConnection(*other);
      other->RemoveActiveConnection(vertex);
    }
    EraseActive(i);
    ++removed;
    Publish(PuzzleConnectionRemovedEvent{line});
  }
  if (removed == 0) return;
  ++segmentDoubleTapUndosCount_;  // one double tap counts once
  Publish(PuzzleVertexActiveConnectionsRemovedEvent{&vertex});
}

bool Puzzle::IsSelectableIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(vertices_.size())) return false;
  return (selectable_[static_cast<std::size_t>(index) / 64] >> (static_cast<unsigned>(index) % 64)) & 1u;
}

// A pair of selectable vertices whose line (smaller index first) would not be refused.
bool Puzzle::IsFreePair(int a, int b) const {
  if (a == b || !IsSelectableIndex(a) || !IsSelectableIndex(b)) return false;
  return !IsIntersectingExisting(PuzzleConnection(std::min(a, b), std::max(a, b)));
}

// Any free pair means no dead end, so the likely ones are tried first: the pair found last
// time, then the required lines still missing between selectable vertices, from the highest
// index down (players and hints tend to work from the low end, so such a pair stays free
// longer). Only when those are all blocked does every pair get its turn. The answer is the
// same as walking the pairs in order; the walk alone would cost a row of long line checks per
// drawn line on big pictures.
bool Puzzle::CheckDeadLock() {
  if (!IsDeadLocked()) return false;
  ++segmentDeadlocksCount_;
  return true;
}

bool Puzzle::IsDeadLocked() const {
  const int first = NextSelectable(0);
  if (first < 0) return false;
  if (IsFreePair(lastFreePair_.first, lastFreePair_.second)) return false;
  for (int i = PreviousSelectable(static_cast<int>(vertices_.size()) - 1); i >= 0; i = PreviousSelectable(i - 1)) {
    const auto& v = vertices_[static_cast<std::size_t>(i)];
    const int open = std::min(v.CurrentSegmentIndex(), static_cast<int>(v.RequiredConnections().size()) - 1);
    for (int s = 0; s <= open; ++s) {
      for (int n : v.RequiredConnections()[static_cast<std::size_t>(s)]) {
        if (!v.ContainsActiveConnection(n) && IsFreePair(i, n)) {
          lastFreePair_ = {i, n};
          return false;
        }
      }
    }
  }
  for (int i = first; i >= 0; i = NextSelectable(i + 1)) {
    for (int j = NextSelectable(i + 1); j >= 0; j = NextSelectable(j + 1)) {
      if (!IsIntersectingExisting(PuzzleConnection(i, j))) {
        lastFreePair_ = {i, j};
        return false;
      }
    }
  }
  return true;
}

}  // namespace plenora

// Accepting lines, filling triangles, opening and completing segments.
#include <algorithm>
#include <utility>

#include "puzzle/geometry/LinesMathHelper.h"
#include "puzzle/model/Puzzle.h"
#include "puzzle/model/PuzzleEvents.h"


namespace plenora {


bool Puzzle::TryAddConnection(int vertexIndexA, int vertexIndexB, ConnectionChecks checks) {
  PuzzleVertex* a = GetVertex(vertexIndexA);
  PuzzleVertex* b = GetVertex(vertexIndexB);
  return a && b && TryAddConnection(*a, *b, checks);
}

bool Puzzle::TryAddConnection(PuzzleVertex& vertexA, PuzzleVertex& vertexB, ConnectionChecks checks) {
  if (&vertexA == &vertexB) return false;
  const PuzzleConnection connection(vertexA.Index(), vertexB.Index());
  if (!vertexA.CanAddConnection(vertexB) || !vertexB.CanAddConnection(vertexA) || IsIntersectingExisting(connection)) {
    return false;
  }
  if (automaticLines_.contains(connection.PairKey()) && IsConnectionRequiredAndAvailable(connection)) {
    AppendComplete(connection);
  } else {
    AppendActive(connection);
  }
  vertexA.TryAddConnection(vertexB);
  vertexB.TryAddConnection(vertexA);
  Publish(PuzzleConnectionAddedEvent{connection});
  if (checks.triangles) CheckTrianglesCompleteness();
  if (checks.segment) CheckSegmentCompleteness();
  CheckIncorrectTrianglesForConnection(connection);
  return true;
}

// The order of the tests matters. A repeat of 3-7 shares both ends with the drawn 3-7, so it has
// to be caught before the shared-end test, which lets 3-7 and 7-9 meet at vertex 7 without
// counting as a crossing.
bool Puzzle::Crosses(const PuzzleConnection& connection, int otherA, int otherB) const {
  if (connection.IsSame(otherA, otherB)) return true;  // a repeated line counts as crossing itself
  if (connection.ContainsVertex(otherA) || connection.ContainsVertex(otherB)) return false;
  const PuzzleVertex* a = VertexAt(connection.IndexA());
  const PuzzleVertex* b = VertexAt(connection.IndexB());
  const PuzzleVertex* c = VertexAt(otherA);
  const PuzzleVertex* d = VertexAt(otherB);
  if (!a || !b || !c || !d) return false;
  Vector2 at;
  return LinesMathHelper::AreLinesIntersecting(a->Position(), b->Position(), c->Position(), d->Position(), at);
}

bool Puzzle::AreConnectionsIntersecting(const PuzzleConnection& connection, const PuzzleConnection& other) const {
  return Crosses(connection, other.IndexA(), other.IndexB());
}

// The grid only narrows the candidates to drawn lines near the segment; Crosses makes the decision
// on each of them. Positions that are not finite go to the full scan instead of the grid.
bool Puzzle::IsIntersectingExisting(const PuzzleConnection& connection) const {
  const PuzzleVertex* a = VertexAt(connection.IndexA());
  const PuzzleVertex* b = VertexAt(connection.IndexB());
  if (!a || !b) return true;  // not a line of this picture: it cannot be drawn
  if (!a->Position().IsFinite() || !b->Position().IsFinite()) return IsIntersectingExistingByScan(connection);
  return drawnLines_.AnyNear(a->Position(), b->Position(),
                             [&](const LineGrid::Line& line) { return Crosses(connection, line.a, line.b); });
}

// Tests against both lists, since a line that became complete has left activeConnections_ but
// still blocks new lines.
bool Puzzle::IsIntersectingExistingByScan(const PuzzleConnection& connection) const {
  if (!VertexAt(connection.IndexA()) || !VertexAt(connection.IndexB())) return true;
  for (const auto& line : activeConnections_) {
    if (Crosses(connection, line.IndexA(), line.IndexB())) return true;
  }
  for (const auto& line : completeConnections_) {
    if (Crosses(connection, line.IndexA(), line.IndexB())) return true;
  }
  return false;
}

bool Puzzle::IsConnectionExists(int indexA, int indexB) const {
  const PuzzleVertex* a = VertexAt(indexA);
  const PuzzleVertex* b = VertexAt(indexB);
  return a && b && IsConnectionExists(*a, *b);
}

// A line counts as existing only when each end lists the other, so a half-recorded line is
// reported as absent.
bool Puzzle::IsConnectionExists(const PuzzleVertex& a, const PuzzleVertex& b) const {
  return a.ContainsActiveConnection(b) && b.ContainsActiveConnection(a);
}

// Says nothing about whether the line is drawn: it asks if both ends require it in a segment that
// is already open.
bool Puzzle::IsConnectionRequiredAndAvailable(const PuzzleVertex& a, const PuzzleVertex& b) const {
  return a.ContainsRequiredAvailableConnection(b) && b.ContainsRequiredAvailableConnection(a);
}

bool Puzzle::IsConnectionRequiredAndAvailable(const PuzzleConnection& connection) const {
  const PuzzleVertex* a = VertexAt(connection.IndexA());
  const PuzzleVertex* b = VertexAt(connection.IndexB());
  return a && b && IsConnectionRequiredAndAvailable(*a, *b);
}

// Looks up the triangles around one end instead of all of them. The cast to unsigned comes before
// the shift because an id with its top bit set is negative as an int, and shifting that would not
// give a small index.
bool Puzzle::IsConnectionInCompleteTriangle(int connectionID) const {
  // The larger end is the id's high half; only its triangles can have the edge.
  const auto larger = static_cast<std::size_t>(static_cast<std::uint32_t>(connectionID) >> 16);
  // Sixteen bits hold indices up to 65535, so with at most 65536 vertices the high half can name a
  // vertex. Larger pictures fall through to the scan of all triangles.
  if (vertices_.size() <= 65536) {
    if (larger >= vertices_.size()) return false;
    // The triangles of vertex v occupy vertexTriangles_ from vertexTrianglesStart_[v] up to, not
    // including, vertexTrianglesStart_[v + 1]. The start table therefore needs one entry more than
    // there are vertices.
    for (int i = vertexTrianglesStart_[larger]; i < vertexTrianglesStart_[larger + 1]; ++i) {
      const auto& t = triangles_[static_cast<std::size_t>(vertexTriangles_[static_cast<std::size_t>(i)])];
      if (t.IsCompleted() && t.ContainsConnection(connectionID)) return true;
    }
    return false;
  }
  return std::any_of(triangles_.begin(), triangles_.end(),
                     [&](const PuzzleTriangle& t) { return t.IsCompleted() && t.ContainsConnection(connectionID); });
}

// One end is enough, since a triangle with this edge is listed under both of its corners. It
// compares index pairs, so it does not depend on ids being unique.
bool Puzzle::IsConnectionInCompleteTriangle(const PuzzleConnection& connection) const {
  const int a = connection.IndexA();
  if (a < 0 || a >= static_cast<int>(vertices_.size())) return false;
  for (int i = vertexTrianglesStart_[static_cast<std::size_t>(a)]; i < vertexTrianglesStart_[static_cast<std::size_t>(a) + 1]; ++i) {
    const auto& t = triangles_[static_cast<std::size_t>(vertexTriangles_[static_cast<std::size_t>(i)])];
    if (t.IsCompleted() && t.ContainsConnection(connection.IndexA(), connection.IndexB())) return true;
  }
  return false;
}

// A full walk over the triangles visits only those that can change: the ones a drawn line
// touched since their last visit, and those that open on start and still wait. Every other
// triangle's check would do nothing. Triangles marked behind the walk wait for the next one,
// as they would in a plain walk over all of them.
void Puzzle::TrianglePass() {
  // Waiting triangles are queued before the walk starts, so FillTriangle can erase from
  // opensOnStartWaiting_ during the walk without disturbing this loop.
  for (int t : opensOnStartWaiting_) {
    queuedForCheck_[static_cast<std::size_t>(t)] = 1;
    trianglesToCheck_.insert(t);
  }
  int position = -1;
  // The search restarts from the position after every check, because a check can draw lines and
  // change the set. If the check of 7 marks 3 and 9, then 9 is visited in this walk and 3 stays
  // queued.
  for (auto it = trianglesToCheck_.upper_bound(position); it != trianglesToCheck_.end();
       it = trianglesToCheck_.upper_bound(position)) {
    position = *it;
    // Removed and unflagged before its check, so that a mark made during the check queues it again
    // for the next walk.
    trianglesToCheck_.erase(it);
    queuedForCheck_[static_cast<std::size_t>(position)] = 0;
    CheckTriangleCompleteness(triangles_[static_cast<std::size_t>(position)]);
  }
}

void Puzzle::CheckTrianglesCompleteness() {
  TrianglePass();
  UpdateLeftTrianglesCount();
}

// Makes a second walk before counting, which picks up triangles that were marked behind the first
// one. With 10 triangles and 4 completed, 6 are left.
void Puzzle::UpdateLeftTrianglesCount() {
  TrianglePass();
  trianglesLeftToComplete_ = static_cast<int>(triangles_.size()) - completedTriangles_;
}

void Puzzle::CheckTriangleCompleteness(PuzzleTriangle& t) {
  if (t.IsCompleted()) return;
  PuzzleVertex* a = VertexAt(t.A());
  PuzzleVertex* b = VertexAt(t.B());
  PuzzleVertex* c = VertexAt(t.C());
  if (!a || !b || !c) return;
  if (currentSegmentIndex_ >= t.Segment() && t.IsOpensOnStart()) {
    TryAddConnection(*a, *b, ConnectionChecks::None());
    TryAddConnection(*b, *c, ConnectionChecks::None());
    TryAddConnection(*c, *a, ConnectionChecks::None());
  }
  if (a->ContainsRequiredAvailableAndActiveConnection(*b) && b->ContainsRequiredAvailableAndActiveConnection(*c) &&
      c->ContainsRequiredAvailableAndActiveConnection(*a)) {
    CompleteTriangle(t);
  }
}

// Marks one triangle as filled and fixes its sides, without going on to its neighbours. Returns
// false when it was filled before, which keeps completedTriangles_ from counting it twice.
bool Puzzle::FillTriangle(PuzzleTriangle& t) {
  if (t.IsCompleted()) return false;
  t.MarkCompleted();
  ++completedTriangles_;
  opensOnStartWaiting_.erase(t.Index());
  // Its sides stay drawn and become fixed; no removal is announced.
  for (std::size_t i = activeConnections_.size(); i-- > 0;) {
    const auto& line = activeConnections_[i];
    if (t.ContainsConnection(line.IndexA(), line.IndexB())) EraseActive(i);
  }
  AppendComplete(PuzzleConnection(t.A(), t.B()));
  AppendComplete(PuzzleConnection(t.B(), t.C()));
  AppendComplete(PuzzleConnection(t.C(), t.A()));
  Publish(PuzzleTriangleCompleteEvent{&t});
  return true;
}

void Puzzle::CompleteTriangle(PuzzleTriangle& t) {
  if (FillTriangle(t)) FillNeighboursFrom(t);
}

void Puzzle::CheckTriangleNeighbours(PuzzleTriangle& t) {
  if (t.IsCompleted()) FillNeighboursFrom(t);
}

// For each side, takes the triangles around its first corner that also hold the second. Corners 2,
// 5, 9 give the sides 2-5, 5-9 and 9-2, the last through the wrap of (k + 1) % 3.
std::vector<int> Puzzle::NeighboursOf(const PuzzleTriangle& t) const {
  std::vector<int> found;
  const int corners[3] = {t.A(), t.B(), t.C()};
  for (int k = 0; k < 3; ++k) {
    const int a = corners[k];
    const int b = corners[(k + 1) % 3];
    if (a < 0 || a >= static_cast<int>(vertices_.size())) continue;
    for (int i = vertexTrianglesStart_[static_cast<std::size_t>(a)]; i < vertexTrianglesStart_[static_cast<std::size_t>(a) + 1]; ++i) {
      const int u = vertexTriangles_[static_cast<std::size_t>(i)];
      if (u != t.Index() && triangles_[static_cast<std::size_t>(u)].ContainsVertex(b)) found.push_back(u);
    }
  }
  // Sorting gives the fill its index order and puts repeats side by side for unique: a triangle
  // that shares more than one side is found once per side.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

// Depth first in index order, as a recursion through CompleteTriangle would go, but on a stack
// of our own: a picture may hold a region of thousands of such triangles.
void Puzzle::FillNeighboursFrom(PuzzleTriangle& start) {
  if (!hasTrianglesOpeningAfterNeighbour_) return;
  struct Frame {
    int triangle;
    std::vector<int> neighbours;
    std::size_t next = 0;
  };
  std::vector<Frame> stack;
  stack.push_back({start.Index(), NeighboursOf(start)});
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next == frame.neighbours.size()) {
      stack.pop_back();
      continue;
    }
    auto& u = triangles_[static_cast<std::size_t>(frame.neighbours[frame.next++])];
    const auto& t = triangles_[static_cast<std::size_t>(frame.triangle)];
    if (u.Segment() > currentSegmentIndex_ || u.IsCompleted() || !u.IsOpensAfterNeighbour() || !u.IsNeighbour(t)) {
      continue;
    }
    TryAddConnection(u.A(), u.B(), ConnectionChecks::None());
    TryAddConnection(u.B(), u.C(), ConnectionChecks::None());
    TryAddConnection(u.C(), u.A(), ConnectionChecks::None());
    if (FillTriangle(u)) stack.push_back({u.Index(), NeighboursOf(u)});
  }
}

void Puzzle::CheckConnectionsCompleteness() {
  // By index: a nested segment opening runs this again while we walk.
  for (std::size_t i = 0; i < preset_.connectionsOnAvailable.size(); ++i) {
    const PuzzleConnection connection = preset_.connectionsOnAvailable[i];
    if (!IsConnectionRequiredAndAvailable(connection)) continue;
    PuzzleVertex* a = VertexAt(connection.IndexA());
    PuzzleVertex* b = VertexAt(connection.IndexB());
    if (a && b) TryAddConnection(*a, *b, Puzzle::ConnectionChecks::All());
  }
}

void Puzzle::CheckIncorrectTrianglesForConnection(const PuzzleConnection& connection) {
  const PuzzleVertex* a = VertexAt(connection.IndexA());
  const PuzzleVertex* b = VertexAt(connection.IndexB());
  if (!a || !b || !services_ || restoringLines_) return;
  const std::vector<int> joinedToB = b->ActiveConnections();  // the save may run listeners
  for (int ci : joinedToB) {
    const PuzzleVertex* c = VertexAt(ci);
    if (ci == a->Index() || !c || !c->ContainsActiveConnection(*a)) continue;
    if (!IsConnectionRequiredAndAvailable(*a, *b) || !IsConnectionRequiredAndAvailable(*b, *c) ||
        !IsConnectionRequiredAndAvailable(*c, *a)) {
      services_->IncreaseLevelTotalIncorrectTriangles(id_);
    }
  }
}

void Puzzle::OpenNextSegment() {
  // Lines drawn while the segment opens may complete it; it is checked once it is open, so
  // that a segment is counted once and the next opens after this one is announced.
  const bool wasOpening = std::exchange(openingSegment_, true);
  segmentUndosCount_ = 0;
  segmentDoubleTapUndosCount_ = 0;
  segmentDeadlocksCount_ = 0;
  ++currentSegmentIndex_;
  for (auto& v : vertices_) v.UpdateAvailability(currentSegmentIndex_);
  for (const auto& t : triangles_) {
    if (t.IsOpensOnStart() && !t.IsCompleted() && t.Segment() <= currentSegmentIndex_) {
      opensOnStartWaiting_.insert(t.Index());
    }
  }
  // The walk over every triangle can only change those with a side that just became required
  // (and those that open on start): a side that was drawn while it was wrong counts now.
  const auto s = static_cast<std::size_t>(currentSegmentIndex_);
  for (const auto& v : vertices_) {
    if (s >= v.RequiredConnections().size()) continue;
    for (int n : v.RequiredConnections()[s]) MarkTrianglesOfSide(v.Index(), n);
  }
  TrianglePass();
  CheckConnectionsCompleteness();
  openingSegment_ = wasOpening;
}

void Puzzle::MessageSegmentOpened() {
  // An index past the last segment has no bounds entry, so nothing is published for it.
  if (currentSegmentIndex_ < 0 || currentSegmentIndex_ >= SegmentsCount()) return;
  const Vector4& b = preset_.segmentsBounds[static_cast<std::size_t>(currentSegmentIndex_)];
  Publish(PuzzleSegmentOpenedEvent{currentSegmentIndex_, {{b.x, b.y}, {b.z, b.w}}});
}

void Puzzle::OpenNextSegmentAndAnnounce() {
  OpenNextSegment();
  MessageSegmentOpened();
  if (services_) services_->LogChunkStarted(id_, currentSegmentIndex_ + 1);
  // Automatic lines and triangles that open on start may have filled it already.
  if (IsSegmentComplete()) CheckSegmentCompleteness();
}

void Puzzle::CheckSegmentCompleteness() {
  if (openingSegment_) return;
  if (!IsSegmentComplete()) {
    CheckDeadLock();
    return;
  }
  // Counted already: a later check (a hint on a finished picture or while the interstitial
  // between segments is open) must not count it, nor the picture, again.
  if (countedSegment_ == currentSegmentIndex_) return;
  countedSegment_ = currentSegmentIndex_;
  if (services_) services_->IncreaseLevelCompletedSegments(id_);
  Publish(PuzzleSegmentCompleteEvent{currentSegmentIndex_});
  if (services_) {
    services_->LogChunkCompleted(id_, currentSegmentIndex_ + 1, segmentUndosCount_, segmentDoubleTapUndosCount_,
                                 segmentDeadlocksCount_);
  }
  totalUndos_ += segmentUndosCount_;
  totalDoubleTapUndos_ += segmentDoubleTapUndosCount_;
  totalDeadlocks_ += segmentDeadlocksCount_;
  if (services_) services_->UpdateLevelTotals(id_, totalUndos_, totalDoubleTapUndos_, totalDeadlocks_);

  if (trianglesLeftToComplete_ > 0) {
    if (!services_) {
      OpenNextSegmentAndAnnounce();
      return;
    }
    // The advertisement may close after this puzzle is gone, or report twice: open once, if alive.
    std::weak_ptr<char> alive = alive_;
    auto done = std::make_shared<bool>(false);
    services_->ShowSegmentInterstitial([this, alive, done] {
      if (*done || alive.expired()) return;
      *done = true;
      OpenNextSegmentAndAnnounce();
    });
    return;
  }
  Publish(PuzzleCompleteEvent{});
}

void Puzzle::CompleteSegment() {
  for (std::size_t vi = 0; vi < vertices_.size(); ++vi) {
    PuzzleVertex& v = vertices_[vi];
    if (!v.IsBelongsToSegment(currentSegmentIndex_)) continue;
    for (const auto& entry : v.RequiredConnections()) {
      for (int n : entry) {
        if (PuzzleVertex* other = VertexAt(n)) TryAddConnection(v, *other, ConnectionChecks::None());
      }
    }
  }
  CheckTrianglesCompleteness();
}

}  // namespace plenora

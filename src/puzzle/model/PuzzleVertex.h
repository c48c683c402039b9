#pragma once
// The live state of one vertex. Counts the views show are kept up to date as lines come and
// go, so that every query here is cheap on pictures of many thousand vertices.
#include <utility>
#include <vector>

#include "puzzle/geometry/Vector2.h"
#include "puzzle/model/MulticastAction.h"
#include "puzzle/model/preset/PuzzlePresetVertex.h"

namespace plenora {

class PuzzleVertex;

// The owning puzzle follows its vertices through this, to keep its own tallies.
class IPuzzleVertexObserver {
 public:
  struct State {
    bool incomplete;  // available and not IsCurrentComplete
    bool selectable;
  };
  virtual void OnVertexStateChanged(const PuzzleVertex& vertex, State before) = 0;
  virtual void OnVertexConnectionAdded(const PuzzleVertex& vertex, int otherIndex) = 0;

 protected:
  ~IPuzzleVertexObserver() = default;
};

class PuzzleVertex {
 public:
  explicit PuzzleVertex(const PuzzlePresetVertex& presetVertex, IPuzzleVertexObserver* observer = nullptr);

  const PuzzlePresetVertex& PresetVertex() const { return *preset_; }
  int Index() const { return preset_->index; }
  Vector2 Position() const { return preset_->position; }
  const std::vector<ListIntWrapper>& RequiredConnections() const { return preset_->requiredConnections; }
  int CurrentSegmentIndex() const { return currentSegmentIndex_; }
  // Other ends of every drawn line of this vertex, fixed or not; ascending.
  const std::vector<int>& ActiveConnections() const { return active_; }

  int CurrentConnectionsLeft() const { return requiredInOpenSegments_ - static_cast<int>(active_.size()); }
  int TotalConnectionsLeft() const { return requiredTotal_ - static_cast<int>(active_.size()); }
  int IncorrectConnectionsCount() const { return incorrect_; }
  bool IsCurrentComplete() const { return CurrentConnectionsLeft() <= 0 && incorrect_ <= 0; }
  bool IsTotalComplete() const { return TotalConnectionsLeft() <= 0; }
  bool IsSelectable() const { return isAvailable_ && CurrentConnectionsLeft() > 0; }

  bool IsAvailable() const { return isAvailable_; }
  void IsAvailable(bool available);  // notifies OnUpdated

  bool IsBelongsToSegment(int segmentIndex) const { return preset_->IsBelongsToSegment(segmentIndex); }
  bool IsBelongsToPreviousSegments(int segmentIndex) const;
  void UpdateAvailability(int segmentIndex);

  bool ContainsRequiredAvailableConnection(int otherIndex) const;
  bool ContainsRequiredAvailableConnection(const PuzzleVertex& other) const {
    return ContainsRequiredAvailableConnection(other.Index());
  }
  bool ContainsActiveConnection(int otherIndex) const;
  bool ContainsActiveConnection(const PuzzleVertex& other) const { return ContainsActiveConnection(other.Index()); }
  bool ContainsRequiredAvailableAndActiveConnection(const PuzzleVertex& other) const {
    return ContainsActiveConnection(other) && ContainsRequiredAvailableConnection(other);
  }

  // Capacity only: a wrong line is accepted while both ends have lines left.
  bool CanAddConnection(const PuzzleVertex& other) const;
  bool TryAddConnection(const PuzzleVertex& other);
  void RemoveActiveConnection(const PuzzleVertex& other);

  // Invoked whenever what a vertex view shows may have changed.
  MulticastAction OnUpdated;

 private:
  // The segment in which this vertex requires `otherIndex`, or -1.
  int RequiredSegmentOf(int otherIndex) const;
  IPuzzleVertexObserver::State Snapshot() const { return {isAvailable_ && !IsCurrentComplete(), IsSelectable()}; }
  void Notify(IPuzzleVertexObserver::State before) const {
    if (observer_) observer_->OnVertexStateChanged(*this, before);
  }

  const PuzzlePresetVertex* preset_;
  IPuzzleVertexObserver* observer_;
  std::vector<std::pair<int, int>> requiredSegments_;  // (partner, segment), by partner
  std::vector<int> active_;
  int currentSegmentIndex_ = -1;
  int requiredInOpenSegments_ = 0;
  int requiredTotal_ = 0;
  int incorrect_ = 0;
  bool isAvailable_ = false;
};

}  // namespace plenora

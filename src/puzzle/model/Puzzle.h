#pragma once
// The live puzzle: a preset's picture with the lines drawn so far, the rules that accept or
// refuse a line, triangle and segment completion, hints, undo, removal and dead ends.
//
// Everything runs on the main thread and inside the call that caused it: a line can fill a
// triangle, which fills a neighbour, which completes the segment, which opens the next one.
// Changes are announced on the bus that the services pass in (none without services), skipped when
// there is none. The rules keep tallies and a spatial index of the drawn lines, so a line
// attempt and its checks cost about the same on a picture of ten lines or twenty thousand.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "frame/events/EventBus.h"
#include "puzzle/geometry/LineGrid.h"
#include "puzzle/model/IPuzzleServices.h"
#include "puzzle/model/PuzzleConnection.h"
#include "puzzle/model/PuzzleTriangle.h"
#include "puzzle/model/PuzzleVertex.h"
#include "puzzle/model/preset/PuzzlePreset.h"

namespace plenora {

class Puzzle final : private IPuzzleVertexObserver {
 public:
  // Publishes PuzzleVertexAddedEvent for each vertex, in index order. `services` may be none:
  // then nothing is saved or logged, segments follow each other at once and undo is plain.
  Puzzle(PuzzlePreset preset, std::string id, IPuzzleServices* services = nullptr);
  Puzzle(const Puzzle&) = delete;
  Puzzle& operator=(const Puzzle&) = delete;

  // Opens the first segment, restores saved progress and announces the open segment; once.
  void Initialize();
  void RestoreSave();
  // The drawn lines that replaying the completed segments would not bring back, as vertex index
  // pairs: what the save keeps of the open segment.
  std::vector<int> OpenSegmentLines() const;
  // While the saved lines are drawn again: their events are the save's, not the player's.
  bool IsRestoringLines() const { return restoringLines_; }

  const PuzzlePreset& Preset() const { return preset_; }
  const std::string& ID() const { return id_; }
  std::vector<PuzzleVertex>& Vertices() { return vertices_; }
  const std::vector<PuzzleVertex>& Vertices() const { return vertices_; }
  std::vector<PuzzleTriangle>& Triangles() { return triangles_; }
  const std::vector<PuzzleTriangle>& Triangles() const { return triangles_; }
  // Nothing (and a warning naming the index) when there is no such vertex.
  PuzzleVertex* GetVertex(int index);
  const std::vector<PuzzleConnection>& CompleteConnections() const { return completeConnections_; }
  const std::vector<PuzzleConnection>& ActiveConnections() const { return activeConnections_; }
  int CurrentSegmentIndex() const { return currentSegmentIndex_; }
  int CurrentSegment() const { return currentSegmentIndex_; }
  bool IsInitialized() const { return isInitialized_; }
  int TrianglesLeftToComplete() const { return trianglesLeftToComplete_; }
  int SegmentsCount() const { return preset_.SegmentsCount(); }
  // The open segment has every line; the next one opens once the game is ready for it.
  bool IsSegmentComplete() const { return incompleteAvailableVertices_ == 0; }
  bool IsComplete() const { return trianglesLeftToComplete_ == 0 || currentSegmentIndex_ == SegmentsCount(); }
  int TotalUndos() const { return totalUndos_; }
  int TotalDoubleTapUndos() const { return totalDoubleTapUndos_; }
  int TotalDeadlocks() const { return totalDeadlocks_; }
  int SegmentUndosCount() const { return segmentUndosCount_; }
  int SegmentDoubleTapUndosCount() const { return segmentDoubleTapUndosCount_; }
  int SegmentDeadlocksCount() const { return segmentDeadlocksCount_; }

  // Lines and their rules. After a new line: which checks run. A player's line runs both; the
  // lines that the rules draw themselves (the help's, a restored or re-drawn triangle) run neither.
  struct ConnectionChecks {
    bool triangles = true;  // complete the triangles the line closes
    bool segment = true;    // complete the segment (or count a dead end)
    static constexpr ConnectionChecks All() { return {true, true}; }
    static constexpr ConnectionChecks None() { return {false, false}; }
  };
  bool TryAddConnection(int vertexIndexA, int vertexIndexB, ConnectionChecks checks = ConnectionChecks::All());
  bool TryAddConnection(PuzzleVertex& vertexA, PuzzleVertex& vertexB, ConnectionChecks checks = ConnectionChecks::All());
  // Would the line cross or repeat a drawn one. Answered through the spatial index.
  bool IsIntersectingExisting(const PuzzleConnection& connection) const;
  // The same answer by testing every drawn line: the reference the index must agree with.
  bool IsIntersectingExistingByScan(const PuzzleConnection& connection) const;
  bool AreConnectionsIntersecting(const PuzzleConnection& connection, const PuzzleConnection& otherConnection) const;
  bool IsConnectionExists(int indexA, int indexB) const;
  bool IsConnectionExists(const PuzzleVertex& a, const PuzzleVertex& b) const;
  bool IsConnectionRequiredAndAvailable(const PuzzleVertex& a, const PuzzleVertex& b) const;
  bool IsConnectionRequiredAndAvailable(const PuzzleConnection& connection) const;
  // By id, as views name their lines; past 256 vertices one id can name two lines of a vertex.
  bool IsConnectionInCompleteTriangle(int connectionID) const;
  bool IsConnectionInCompleteTriangle(const PuzzleConnection& connection) const;

  // Triangle filling.
  void CheckTrianglesCompleteness();
  void CheckTriangleCompleteness(PuzzleTriangle& triangle);
  void CompleteTriangle(PuzzleTriangle& triangle);
  void CheckTriangleNeighbours(PuzzleTriangle& triangle);
  void UpdateLeftTrianglesCount();
  void CheckConnectionsCompleteness();
  void CheckIncorrectTrianglesForConnection(const PuzzleConnection& connection);
  void RestoreOpenSegmentLines(const std::vector<int>& lines);

  // Segments.
  void CheckSegmentCompleteness();
  void OpenNextSegment();
  void CompleteSegment();
  void MessageSegmentOpened();

  // Hints, undo, removal and dead ends.
  bool TryUseHint();
  bool TryUndo();
  void FastUndo();
  void UndoLastConnection();
  void RemoveConnection(const PuzzleConnection& connection);
  void RemoveActiveConnections(PuzzleVertex& vertex);
  void RemoveIncorrectConnections(PuzzleVertex& vertex);
  bool ContainsIncorrectConnections() const;
  // Whether no line can be drawn any more in the open segment. A query: it counts nothing (it
  // remembers where it last found room, to look there first next time).
  bool IsDeadLocked() const;
  // The segment check's form: a dead end found here counts in SegmentDeadlocksCount().
  bool CheckDeadLock();
  PuzzleVertex* GetVertexWithMostConnectionsLeft();
  PuzzleVertex* GetVertexWithMostIncorrectConnections();
  PuzzleVertex* GetAvailableVertex();
  std::vector<PuzzleVertex*> GetAvailableVertices();

 private:
  void OnVertexStateChanged(const PuzzleVertex& vertex, State before) override;
  void OnVertexConnectionAdded(const PuzzleVertex& vertex, int otherIndex) override;

  IEventBus* Bus() const;
  template <class E>
  void Publish(const E& event) const {
    if (IEventBus* bus = Bus()) bus->Publish(event);
  }
  PuzzleVertex* VertexAt(int index);  // no warning
  const PuzzleVertex* VertexAt(int index) const;
  bool Crosses(const PuzzleConnection& connection, int otherA, int otherB) const;
  void AppendActive(const PuzzleConnection& connection);
  void AppendComplete(const PuzzleConnection& connection);
  void EraseActive(std::size_t position);
  // Fills one triangle without following its neighbours; false when it was filled already.
  bool FillTriangle(PuzzleTriangle& triangle);
  void FillNeighboursFrom(PuzzleTriangle& triangle);
  std::vector<int> NeighboursOf(const PuzzleTriangle& triangle) const;
  void MarkTrianglesOfSide(int a, int b);  // for the next triangle walk
  // One walk over the triangles in index order, visiting only those that may change.
  void TrianglePass();
  void OpenNextSegmentAndAnnounce();
  int NextSelectable(int from) const;      // first selectable index >= from, or -1
  int PreviousSelectable(int from) const;  // last selectable index <= from, or -1
  bool IsSelectableIndex(int index) const;
  bool IsFreePair(int a, int b) const;

  PuzzlePreset preset_;
  std::string id_;
  IPuzzleServices* services_;
  std::vector<PuzzleVertex> vertices_;
  std::vector<PuzzleTriangle> triangles_;
  std::vector<PuzzleConnection> completeConnections_;
  std::vector<PuzzleConnection> activeConnections_;
  int currentSegmentIndex_ = -1;
  int countedSegment_ = -1;      // the last segment whose completion was counted
  bool openingSegment_ = false;  // completion checks wait until the segment is open
  bool isInitialized_ = false;
  bool restoringLines_ = false;  // saved lines drawn again count nothing a second time
  int trianglesLeftToComplete_ = 0;
  int completedTriangles_ = 0;
  int totalUndos_ = 0;
  int totalDoubleTapUndos_ = 0;
  int totalDeadlocks_ = 0;
  int segmentUndosCount_ = 0;
  int segmentDoubleTapUndosCount_ = 0;
  int segmentDeadlocksCount_ = 0;

  // Tallies and indexes behind the cheap queries.
  LineGrid drawnLines_;
  std::unordered_set<std::uint64_t> automaticLines_;    // pair keys of connectionsOnAvailable
  std::vector<int> vertexTrianglesStart_;                // triangles of vertex v: [start[v], start[v+1])
  std::vector<int> vertexTriangles_;
  std::set<int> trianglesToCheck_;                       // may fill at the next pass
  std::vector<char> queuedForCheck_;                     // by triangle: in trianglesToCheck_
  bool hasTrianglesOpeningAfterNeighbour_ = false;
  std::set<int> opensOnStartWaiting_;                    // open on start, segment open, not filled
  int incompleteAvailableVertices_ = 0;
  std::vector<std::uint64_t> selectable_;                // bit per vertex
  mutable std::pair<int, int> lastFreePair_{-1, -1};             // where the dead-end test last found room
  std::shared_ptr<char> alive_ = std::make_shared<char>();  // seen by callbacks that may outlive us
};

}  // namespace plenora

/*
 * Builds the puzzle's state from its preset, replays saved progress and keeps the bookkeeping
 * behind the quick queries. The constructor sizes every table first and announces the vertices
 * last; Initialize then opens segments and has RestoreSave replay the completed ones before the
 * open segment's own lines. After that, state flows in through the observer callbacks: a vertex
 * change adjusts the incomplete tally and the selectable bits, and a new line queues the triangles
 * on its side. The Append and Erase helpers change a line list and the spatial index together, so
 * the two keep agreeing.
 */
#include "puzzle/model/Puzzle.h"

#include <algorithm>
#include <limits>

#include "engine/log/Log.h"
#include "puzzle/model/PuzzleEvents.h"

namespace plenora {

namespace {

// The area the line index covers: every finite vertex position.
Rect VertexArea(const PuzzlePreset& preset) {
  // The bounds start inverted, so the first finite position replaces both of them.
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  for (const auto& v : preset.vertices) {
    if (!v.position.IsFinite()) continue;
    minX = std::min(minX, v.position.x);
    minY = std::min(minY, v.position.y);
    maxX = std::max(maxX, v.position.x);
    maxY = std::max(maxY, v.position.y);
  }
  // Still inverted means no finite vertex was found; a unit square then stands in, so the index
  // never gets an inverted area.
  if (minX > maxX) return {0.0f, 0.0f, 1.0f, 1.0f};
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace


// The area and sizes are read from preset_, not from the parameter, which has been moved from by
// then. This relies on preset_ being declared before drawnLines_ in the class.
Puzzle::Puzzle(PuzzlePreset preset, std::string id, IPuzzleServices* services)
    : preset_(std::move(preset)),
      id_(std::move(id)),
      services_(services),
      drawnLines_(VertexArea(preset_), static_cast<int>(preset_.vertices.size()), static_cast<int>(preset_.vertices.size())) {
  const int vertexCount = static_cast<int>(preset_.vertices.size());
  // One bit per vertex, rounded up to whole 64-bit words: 64 vertices take one word, 65 take two.
  selectable_.assign(static_cast<std::size_t>(vertexCount + 63) / 64, 0);
  vertices_.reserve(preset_.vertices.size());
  // The observer base is private, so the conversion has to happen here; inside emplace_back it
  // would not be accessible.
  IPuzzleVertexObserver* observer = this;
  for (const auto& v : preset_.vertices) vertices_.emplace_back(v, observer);

  trianglesLeftToComplete_ = static_cast<int>(preset_.triangles.size());
  triangles_.reserve(preset_.triangles.size());
  for (std::size_t i = 0; i < preset_.triangles.size(); ++i) triangles_.emplace_back(preset_.triangles[i], static_cast<int>(i));

  // Triangles by corner, ascending, so that a line finds the triangles it may fill.
  vertexTrianglesStart_.assign(static_cast<std::size_t>(vertexCount) + 1, 0);
  // Calls f once per distinct valid corner of each triangle, in triangle order. Corners 4, 4, 7
  // give 4 and 7, so a degenerate triangle is not listed twice under one vertex.
  const auto eachCorner = [&](auto&& f) {
    for (const auto& t : triangles_) {
      const int corners[3] = {t.A(), t.B(), t.C()};
      for (int k = 0; k < 3; ++k) {
        const int c = corners[k];
        const bool repeated = (k > 0 && corners[0] == c) || (k > 1 && corners[1] == c);
        if (c >= 0 && c < vertexCount && !repeated) f(c, t.Index());
      }
    }
  };
  // Counts go one slot to the right, so that the running sum turns them into start offsets: counts
  // 2, 0, 1 become 0, 2, 2, 3.
  eachCorner([&](int c, int) { ++vertexTrianglesStart_[static_cast<std::size_t>(c) + 1]; });
  for (int v = 0; v < vertexCount; ++v) {
    vertexTrianglesStart_[static_cast<std::size_t>(v) + 1] += vertexTrianglesStart_[static_cast<std::size_t>(v)];
  }
  vertexTriangles_.resize(static_cast<std::size_t>(vertexTrianglesStart_.back()));
  // A write cursor per vertex, copied so that the start offsets themselves stay intact while the
  // lists are filled.
  std::vector<int> fill(vertexTrianglesStart_.begin(), vertexTrianglesStart_.end() - 1);
  eachCorner([&](int c, int t) { vertexTriangles_[static_cast<std::size_t>(fill[static_cast<std::size_t>(c)]++)] = t; });

  queuedForCheck_.assign(triangles_.size(), 0);
  hasTrianglesOpeningAfterNeighbour_ =
      std::any_of(triangles_.begin(), triangles_.end(), [](const PuzzleTriangle& t) { return t.IsOpensAfterNeighbour(); });
  for (const auto& c : preset_.connectionsOnAvailable) automaticLines_.insert(c.PairKey());

  // Published last, because listeners receive pointers into vertices_ and may query the puzzle at
  // once.
  for (auto& v : vertices_) Publish(PuzzleVertexAddedEvent{&v});
}

void Puzzle::Initialize() {
  if (isInitialized_) return;
  OpenNextSegment();
  RestoreSave();
  // Segments that fill themselves on opening are done: they count like any completed one, so
  // that the saved count stays the number of segments behind the player.
  while (IsSegmentComplete() && trianglesLeftToComplete_ != 0) {
    if (currentSegmentIndex_ >= SegmentsCount()) break;  // past the end only with broken content
    // The last segment is not counted here: with three segments, only indexes 0 and 1 reach the
    // service.
    if (services_ && currentSegmentIndex_ + 1 < SegmentsCount()) services_->IncreaseLevelCompletedSegments(id_);
    OpenNextSegment();
  }
  MessageSegmentOpened();
  if (services_) services_->LogChunkStarted(id_, currentSegmentIndex_ + 1);
  isInitialized_ = true;
}

void Puzzle::RestoreSave() {
  if (!services_) return;
  const auto save = services_->GetPuzzleSave(id_);
  if (!save) return;
  int completed = save->completedSegments;
  // A save that covers every segment starts the level over instead of opening past the end.
  if (completed >= SegmentsCount()) {
    services_->ResetLevelProgress(id_);
    completed = 0;
  }
  for (int s = 0; s < completed; ++s) {
    CompleteSegment();
    OpenNextSegment();
  }
  // Before the caller skips segments that are already complete: the restored lines may finish one.
  RestoreOpenSegmentLines(save->openSegmentLines);
  // Assigned after the replay, so the saved totals replace whatever the replay may have counted.
  totalUndos_ = save->totalUndos;
  totalDoubleTapUndos_ = save->totalDoubleTapUndos;
  totalDeadlocks_ = save->totalDeadlocks;
}

std::vector<int> Puzzle::OpenSegmentLines() const {
  std::vector<int> lines;
  std::vector<PuzzleConnection> drawn = completeConnections_;  // a filled triangle fixes its sides
  drawn.insert(drawn.end(), activeConnections_.begin(), activeConnections_.end());
  for (const PuzzleConnection& line : drawn) {
    const PuzzleVertex* a = VertexAt(line.IndexA());
    if (!a) continue;
    bool replayed = false;
    const auto& required = a->RequiredConnections();
    // Only segments before the open one are searched, since RestoreSave replays exactly those.
    for (int s = 0; s < currentSegmentIndex_ && s < static_cast<int>(required.size()) && !replayed; ++s) {
      for (int n : required[static_cast<std::size_t>(s)]) replayed = replayed || n == line.IndexB();
    }
    if (replayed) continue;
    lines.push_back(line.IndexA());
    lines.push_back(line.IndexB());
  }
  return lines;
}

// Takes the flat index pairs that OpenSegmentLines produces. Triangles may fill, but the segment
// check is held back, because Initialize tests for completion itself once the restore is over.
void Puzzle::RestoreOpenSegmentLines(const std::vector<int>& lines) {
  int refused = 0;
  restoringLines_ = true;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    // A line of another version of the picture (or a broken save) is refused like any other;
    // one the completed segments brought back already is no loss.
    if (!VertexAt(lines[i]) || !VertexAt(lines[i + 1])) {
      ++refused;
    } else if (!IsConnectionExists(lines[i], lines[i + 1]) && !TryAddConnection(lines[i], lines[i + 1], {.triangles = true, .segment = false})) {
      ++refused;
    }
  }
  restoringLines_ = false;
  // An odd trailing index is never read as a pair but counts as one loss: five numbers with one
  // refused pair report 2.
  if (refused > 0 || lines.size() % 2 != 0) {
    engine::Log::Warning("[Puzzle] Level '" + id_ + "': " + std::to_string(refused + static_cast<int>(lines.size() % 2)) +
                         " saved lines could not be drawn again");
  }
}

IEventBus* Puzzle::Bus() const { return services_ ? services_->EventBus() : nullptr; }

PuzzleVertex* Puzzle::VertexAt(int index) {
  return index >= 0 && index < static_cast<int>(vertices_.size()) ? &vertices_[static_cast<std::size_t>(index)] : nullptr;
}

const PuzzleVertex* Puzzle::VertexAt(int index) const {
  return index >= 0 && index < static_cast<int>(vertices_.size()) ? &vertices_[static_cast<std::size_t>(index)] : nullptr;
}

PuzzleVertex* Puzzle::GetVertex(int index) {
  PuzzleVertex* vertex = VertexAt(index);
  if (!vertex) engine::Log::Warning("[Puzzle] Level '" + id_ + "' has no vertex " + std::to_string(index));
  return vertex;
}

void Puzzle::OnVertexStateChanged(const PuzzleVertex& vertex, State before) {
  const bool incomplete = vertex.IsAvailable() && !vertex.IsCurrentComplete();
  // Adds the difference between the new and old state, so a vertex going from incomplete to
  // complete gives 0 - 1 = -1. IsSegmentComplete relies on this tally, so it must be updated
  // before the early return below.
  incompleteAvailableVertices_ += static_cast<int>(incomplete) - static_cast<int>(before.incomplete);
  const bool selectable = vertex.IsSelectable();
  if (selectable == before.selectable) return;
  const auto index = static_cast<std::size_t>(vertex.Index());
  // A negative index wraps to a huge unsigned value and is caught here as well.
  if (index >= vertices_.size()) return;  // a vertex whose index does not match its place
  const std::uint64_t bit = std::uint64_t{1} << (index % 64);
  if (selectable) selectable_[index / 64] |= bit;
  else selectable_[index / 64] &= ~bit;
}

void Puzzle::OnVertexConnectionAdded(const PuzzleVertex& vertex, int otherIndex) {
  MarkTrianglesOfSide(vertex.Index(), otherIndex);
}

// Looks only through the triangles at corner a, so b needs no range check. The flag skips
// triangles already queued, and the ordered set hands them out by index.
void Puzzle::MarkTrianglesOfSide(int a, int b) {
  if (a < 0 || a >= static_cast<int>(vertices_.size())) return;
  for (int i = vertexTrianglesStart_[static_cast<std::size_t>(a)]; i < vertexTrianglesStart_[static_cast<std::size_t>(a) + 1]; ++i) {
    const int t = vertexTriangles_[static_cast<std::size_t>(i)];
    if (!queuedForCheck_[static_cast<std::size_t>(t)] && triangles_[static_cast<std::size_t>(t)].ContainsVertex(b)) {
      queuedForCheck_[static_cast<std::size_t>(t)] = 1;
      trianglesToCheck_.insert(t);
    }
  }
}

int Puzzle::NextSelectable(int from) const {
  if (from < 0) from = 0;
  auto word = static_cast<std::size_t>(from) / 64;
  if (word >= selectable_.size()) return -1;
  // Clears the bits below the start: from 70 means word 1 with bits 0 to 5 masked off.
  std::uint64_t bits = selectable_[word] & (~std::uint64_t{0} << (static_cast<unsigned>(from) % 64));
  while (bits == 0) {
    if (++word >= selectable_.size()) return -1;
    bits = selectable_[word];
  }
  // The loop above guarantees a set bit, which matters because counting trailing zeros of 0 is
  // undefined.
  return static_cast<int>(word * 64 + static_cast<std::size_t>(__builtin_ctzll(bits)));
}

int Puzzle::PreviousSelectable(int from) const {
  if (from < 0 || selectable_.empty()) return -1;
  auto word = std::min(static_cast<std::size_t>(from) / 64, selectable_.size() - 1);
  // A start beyond the last word is clamped to that word's top bit: 200 with two words searches
  // down from 127.
  const unsigned bit = static_cast<std::size_t>(from) / 64 > word ? 63u : static_cast<unsigned>(from) % 64;
  std::uint64_t bits = selectable_[word] & (~std::uint64_t{0} >> (63u - bit));
  while (bits == 0) {
    // Compares before decrementing, so word 0 is still searched and the wrapped value is never
    // used.
    if (word-- == 0) return -1;
    bits = selectable_[word];
  }
  // Leading zeros count from the top: bit 6 of word 1 has 57 of them, giving 64 + 63 - 57 = 70.
  return static_cast<int>(word * 64 + 63 - static_cast<std::size_t>(__builtin_clzll(bits)));
}

void Puzzle::AppendActive(const PuzzleConnection& connection) {
  activeConnections_.push_back(connection);
  const PuzzleVertex* a = VertexAt(connection.IndexA());
  const PuzzleVertex* b = VertexAt(connection.IndexB());
  // A line whose end has no vertex stays in the list but has no position to index.
  if (a && b) drawnLines_.Add(connection.IndexA(), connection.IndexB(), a->Position(), b->Position());
}

void Puzzle::AppendComplete(const PuzzleConnection& connection) {
  completeConnections_.push_back(connection);
  const PuzzleVertex* a = VertexAt(connection.IndexA());
  const PuzzleVertex* b = VertexAt(connection.IndexB());
  if (a && b) drawnLines_.Add(connection.IndexA(), connection.IndexB(), a->Position(), b->Position());
}

void Puzzle::EraseActive(std::size_t position) {
  // Copied first, because the erase below would leave a reference pointing at another line or past
  // the end.
  const PuzzleConnection line = activeConnections_[position];
  activeConnections_.erase(activeConnections_.begin() + static_cast<std::ptrdiff_t>(position));
  drawnLines_.Remove(line.IndexA(), line.IndexB());
}

}  // namespace plenora

/*
 * Gives a test a started puzzle and a log of what it does. PresetJson collects points and
 * triangles, derives the lines each vertex needs, and passes the result through JSON text to get a
 * preset. Start() builds a Puzzle from that preset on top of a RecordingServices, which answers
 * the puzzle's questions from public fields and writes its requests and events into one log. The
 * log is emptied after Initialize(), so a test compares just what its own moves caused.
 */
#pragma once
// Small pictures for the model's tests, written as preset JSON and read through the real reader,
// and services that record what the puzzle asks of the game.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/events/EventBus.h"
#include "frame/events/EventBusExtension.h"
#include "puzzle/model/IPuzzleServices.h"
#include "puzzle/model/Puzzle.h"
#include "puzzle/model/PuzzleEvents.h"
#include "puzzle/model/preset/PuzzlePresetReader.h"

namespace plenora::testing {

// The corners are positions in the builder's list of points, counted from 0 in the order they were
// added.
struct FixtureTriangle {
  int a, b, c;
  int segment = 0;
  bool opensOnStart = false;
  bool opensAfterNeighbour = false;
};

// Builds preset JSON: every triangle side is required in the earliest segment of a triangle
// that has it, unless `required` is given.
class PresetJson {
 public:
  // Appends to the points already there, so the indices of earlier points stay valid. Like the
  // other builder methods it returns the builder for chaining.
  PresetJson& Vertices(std::initializer_list<Vector2> points) {
    for (auto p : points) points_.push_back(p);
    return *this;
  }
  PresetJson& Vertex(Vector2 p) {
    points_.push_back(p);
    return *this;
  }
  PresetJson& Triangle(FixtureTriangle t) {
    triangles_.push_back(t);
    return *this;
  }
  PresetJson& Segments(int count) {
    segments_ = count;
    return *this;
  }
  PresetJson& Automatic(int a, int b) {
    automatic_.push_back({a, b});
    return *this;
  }
  // An extra required line (one that no triangle has).
  PresetJson& Required(int a, int b, int segment) {
    extra_.push_back({a, b, segment});
    return *this;
  }

  // Builds the vertices first, then adds lines to them from the triangles and the extra list, and
  // copies them into the preset last. Lines added to the local vertices after that copy would be
  // lost.
  nlohmann::json Json() const {
    std::vector<PuzzlePresetVertex> vertices(points_.size());
    for (std::size_t i = 0; i < points_.size(); ++i) {
      vertices[i].index = static_cast<int>(i);
      vertices[i].position = points_[i];
    }
    // A line is stored at both of its ends, so 0-1 puts 1 into vertex 0 and 0 into vertex 1. The
    // indices are not checked: the points must have been added for every corner that is used.
    const auto require = [&](int a, int b, int s) {
      vertices[static_cast<std::size_t>(a)].TryAddConnection(b, s);
      vertices[static_cast<std::size_t>(b)].TryAddConnection(a, s);
    };
    // A side shared by two triangles is asked for twice, such as 0-2 in Square(), so
    // TryAddConnection() has to cope with a line that is already there.
    for (const auto& t : triangles_) {
      require(t.a, t.b, t.segment);
      require(t.b, t.c, t.segment);
      require(t.c, t.a, t.segment);
    }
    for (const auto& e : extra_) require(e[0], e[1], e[2]);
    PuzzlePreset preset;
    preset.vertices = vertices;
    for (const auto& t : triangles_) {
      PuzzlePresetTriangle pt;
      pt.A.index = t.a;
      pt.B.index = t.b;
      pt.C.index = t.c;
      pt.segmentIndex = t.segment;
      pt.isOpensOnStart = t.opensOnStart;
      pt.isOpensAfterNeighbour = t.opensAfterNeighbour;
      preset.triangles.push_back(pt);
    }
    // Makes the bounds differ from segment to segment, so a mix-up shows: segment 0 gets {0, 0, 2,
    // 1} and segment 2 gets about {0.2, 0.4, 2, 3}.
    for (int s = 0; s < segments_; ++s) preset.segmentsBounds.push_back({0.1f * s, 0.2f * s, 2.0f, 1.0f + s});
    for (const auto& c : automatic_) preset.connectionsOnAvailable.emplace_back(c.first, c.second);
    return PuzzlePresetReader::ToJson(preset);
  }

  PuzzlePreset Preset() const {
    // Goes through text and back, so the reader's own checks apply to the fixtures too.
    auto result = PuzzlePresetReader::TryRead(Json().dump());
    EXPECT_TRUE(result.preset) << result.error;
    // EXPECT_TRUE does not stop the test, so a refused preset is reported with its reason and an
    // empty one is returned in its place.
    return result.preset.value_or(PuzzlePreset{});
  }

 private:
  std::vector<Vector2> points_;
  std::vector<FixtureTriangle> triangles_;
  std::vector<std::pair<int, int>> automatic_;
  // Both ends, then the segment.
  std::vector<std::array<int, 3>> extra_;
  // Not worked out from the triangles: a picture with triangles in segment 1 needs Segments(2) to
  // get bounds for it.
  int segments_ = 1;
};

// Records the puzzle's requests and every puzzle event, in one log, in order.
class RecordingServices final : public IPuzzleServices {
 public:
  // The parameter type of each handler decides which event it gets. The handlers are bound to this
  // object and the bus is its member, so a copy of the recorder would not be a working second one.
  RecordingServices() {
    namespace ext = EventBusExtension;
    ext::SubscribeAssignable(bus, this, &RecordingServices::OnAdded);
    ext::SubscribeAssignable(bus, this, &RecordingServices::OnRemoved);
    ext::SubscribeAssignable(bus, this, &RecordingServices::OnVertexCleared);
    ext::SubscribeAssignable(bus, this, &RecordingServices::OnTriangle);
    ext::SubscribeAssignable(bus, this, &RecordingServices::OnSegmentComplete);
    ext::SubscribeAssignable(bus, this, &RecordingServices::OnSegmentOpened);
    ext::SubscribeAssignable(bus, this, &RecordingServices::OnComplete);
    ext::SubscribeAssignable(bus, this, &RecordingServices::OnUndo);
  }

  IEventBus* EventBus() override { return &bus; }
  // The level id is ignored: any level gets what the field holds, and an empty field means there
  // is no save.
  std::optional<PuzzleSaveData> GetPuzzleSave(const std::string&) override { return save; }
  // Drops the save as well as logging, so a later GetPuzzleSave() finds nothing, as after a real
  // reset.
  void ResetLevelProgress(const std::string&) override {
    log.push_back("reset");
    save.reset();
  }
  void IncreaseLevelCompletedSegments(const std::string&) override { log.push_back("save segments"); }
  void IncreaseLevelTotalIncorrectTriangles(const std::string&) override { log.push_back("incorrect triangle"); }
  // The order is undos, double taps, deadlocks: one undo and two deadlocks give "totals 1 0 2".
  void UpdateLevelTotals(const std::string&, int undos, int doubleTaps, int deadlocks) override {
    log.push_back("totals " + std::to_string(undos) + " " + std::to_string(doubleTaps) + " " + std::to_string(deadlocks));
  }
  void LogChunkStarted(const std::string&, int number) override { log.push_back("chunk_started " + std::to_string(number)); }
  void LogChunkCompleted(const std::string&, int number, int undos, int doubleTaps, int deadlocks) override {
    log.push_back("chunk_completed " + std::to_string(number) + " " + std::to_string(undos) + " " +
                  std::to_string(doubleTaps) + " " + std::to_string(deadlocks));
  }
  // Normally calls back at once, inside the puzzle's own call. With holdInterstitial set the
  // callback is kept instead, and the test runs pendingInterstitial when the ad should end. One
  // callback is kept, so a second request replaces the first.
  void ShowSegmentInterstitial(std::function<void()> onDone) override {
    log.push_back("interstitial");
    if (holdInterstitial) pendingInterstitial = std::move(onDone);
    else onDone();
  }
  bool IsFastUndoEnabled() override { return fastUndo; }

  // Log lines that start with `prefix`.
  std::vector<std::string> Only(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& line : log) {
      // Searching backwards from position 0 can match only at the start of the line, so
      // Only("triangle") leaves out "incorrect triangle".
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
  }

  // The namespace is needed here: inside this class the plain name EventBus means the method
  // above.
  plenora::EventBus bus;
  std::vector<std::string> log;
  std::optional<PuzzleSaveData> save;
  bool fastUndo = false;
  bool holdInterstitial = false;
  std::function<void()> pendingInterstitial;

 private:
  // Keeps the order of the ends that the connection has, so a line drawn from 5 to 2 reads "5-2"
  // and not "2-5".
  static std::string Line(const PuzzleConnection& c) { return std::to_string(c.IndexA()) + "-" + std::to_string(c.IndexB()); }
  void OnAdded(const PuzzleConnectionAddedEvent& e) { log.push_back("added " + Line(e.Connection)); }
  void OnRemoved(const PuzzleConnectionRemovedEvent& e) { log.push_back("removed " + Line(e.Connection)); }
  void OnVertexCleared(const PuzzleVertexActiveConnectionsRemovedEvent& e) {
    log.push_back("cleared " + std::to_string(e.Vertex->Index()));
  }
  void OnTriangle(const PuzzleTriangleCompleteEvent& e) { log.push_back("triangle " + std::to_string(e.Triangle->Index())); }
  void OnSegmentComplete(const PuzzleSegmentCompleteEvent& e) {
    log.push_back("segment complete " + std::to_string(e.SegmentIndex));
  }
  void OnSegmentOpened(const PuzzleSegmentOpenedEvent& e) { log.push_back("segment opened " + std::to_string(e.Index)); }
  void OnComplete(const PuzzleCompleteEvent&) { log.push_back("puzzle complete"); }
  void OnUndo(const PuzzleUndoPerformedEvent&) { log.push_back("undo"); }
};

// A unit square cut along 0-2: triangles 0 (0,1,2) and 1 (0,2,3).
inline PresetJson Square() {
  PresetJson p;
  // Vertices 0 and 2 need three lines each, 1 and 3 need two. The other diagonal, 1-3, is a side
  // of neither triangle and crosses 0-2, which makes it the handy wrong line in the tests.
  p.Vertices({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).Triangle({0, 1, 2}).Triangle({0, 2, 3});
  return p;
}

// The puzzle keeps a plain pointer to the services, so declare them before the puzzle in a test;
// they are then destroyed after it.
inline std::unique_ptr<Puzzle> Start(const PresetJson& json, RecordingServices& services) {
  auto puzzle = std::make_unique<Puzzle>(json.Preset(), "level", &services);
  puzzle->Initialize();
  services.log.clear();
  return puzzle;
}

}  // namespace plenora::testing

// Random play on generated pictures: the spatial index must answer exactly as the plain scan,
// and the kept tallies exactly as counting from scratch.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "PuzzleFixtures.h"
#include "puzzle/model/preset/PuzzlePresetGenerator.h"

using namespace plenora;
using namespace plenora::testing;

namespace {

// Everything the puzzle keeps up to date, recounted the slow way.
void ExpectTalliesMatch(Puzzle& puzzle) {
  // Starts true and is cleared by one available vertex that is not complete, so a closed vertex
  // never holds the segment back. A failed ASSERT here leaves only this helper; the caller's loop
  // goes on.
  bool segmentComplete = true;
  std::vector<PuzzleVertex*> selectable;
  for (auto& v : puzzle.Vertices()) {
    int incorrect = 0;
    for (int n : v.ActiveConnections()) incorrect += v.ContainsRequiredAvailableConnection(n) ? 0 : 1;
    ASSERT_EQ(v.IncorrectConnectionsCount(), incorrect) << "vertex " << v.Index();
    // Wrong lines use up places too. A vertex that requires 2 lines and carries one right and one
    // wrong has 0 left, yet is not complete.
    ASSERT_EQ(v.CurrentConnectionsLeft(),
              v.PresetVertex().GetRequiredConnectionsCount(v.CurrentSegmentIndex()) - static_cast<int>(v.ActiveConnections().size()));
    if (v.IsAvailable() && !v.IsCurrentComplete()) segmentComplete = false;
    if (v.IsAvailable() && v.CurrentConnectionsLeft() > 0) selectable.push_back(&v);
  }
  ASSERT_EQ(puzzle.IsSegmentComplete(), segmentComplete);
  // Compared as a list of pointers, so the puzzle must return the same vertex objects in vertex
  // order, not merely the same set.
  ASSERT_EQ(puzzle.GetAvailableVertices(), selectable);
  // No triangle is left that a plain walk over all triangles would fill.
  for (auto& t : puzzle.Triangles()) {
    if (t.IsCompleted()) continue;
    auto& a = puzzle.Vertices()[static_cast<std::size_t>(t.A())];
    auto& b = puzzle.Vertices()[static_cast<std::size_t>(t.B())];
    auto& c = puzzle.Vertices()[static_cast<std::size_t>(t.C())];
    // A triangle is ready when its three sides are required, available and drawn. Finding one
    // still open here means that a line was added without filling the triangle it closed.
    ASSERT_FALSE(a.ContainsRequiredAvailableAndActiveConnection(b) && b.ContainsRequiredAvailableAndActiveConnection(c) &&
                 c.ContainsRequiredAvailableAndActiveConnection(a))
        << "triangle " << t.Index();
  }
}

// The dead-end answer against the plain rule: no two selectable vertices can be joined.
void ExpectDeadLockMatchesEveryPair(Puzzle& puzzle) {
  const auto selectable = puzzle.GetAvailableVertices();
  // With nothing selectable the answer is no dead end. With exactly one selectable vertex there is
  // no pair to test, so it stays true: that vertex has nobody to join.
  bool blocked = !selectable.empty();
  // Both loops stop at the first pair that can be joined, since one possible line is enough to
  // disprove the dead end.
  for (std::size_t i = 0; i < selectable.size() && blocked; ++i) {
    for (std::size_t j = i + 1; j < selectable.size() && blocked; ++j) {
      blocked = puzzle.IsIntersectingExistingByScan(PuzzleConnection(selectable[i]->Index(), selectable[j]->Index()));
    }
  }
  ASSERT_EQ(puzzle.IsDeadLocked(), blocked);
}

struct Shape {
  float jitter;  // 0 puts many vertices on common lines: touches, collinear overlaps, lines through vertices
  int triangles;
  float turn = 0.0f;  // radians; turned, the common lines of a regular grid hold only up to float rounding
};

PuzzlePreset Picture(const Shape& shape, int segments, std::uint32_t seed) {
  auto preset = PuzzlePresetGenerator::Generate(
      {.triangles = shape.triangles, .segments = segments, .jitter = shape.jitter, .seed = seed});
  const float c = std::cos(shape.turn), s = std::sin(shape.turn);
  for (auto& v : preset.vertices) v.position = {c * v.position.x - s * v.position.y, s * v.position.x + c * v.position.y};
  return preset;
}

class RandomPlay : public ::testing::TestWithParam<Shape> {};

TEST_P(RandomPlay, IndexAgreesWithScanAndTalliesWithRecount) {
  int crossings = 0, free = 0;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    const auto preset = Picture(GetParam(), 3, seed);
    RecordingServices services;
    services.fastUndo = seed % 2 == 0;
    Puzzle puzzle(preset, "random", &services);
    puzzle.Initialize();
    std::mt19937 random(seed);
    const int count = static_cast<int>(puzzle.Vertices().size());
    std::uniform_int_distribution<int> anyVertex(0, count - 1), near(-12, 12), action(0, 99);
    for (int step = 0; step < 600 && !puzzle.IsComplete(); ++step) {
      const int a = anyVertex(random);
      const int b = action(random) < 70 ? std::clamp(a + near(random), 0, count - 1) : anyVertex(random);
      const bool forward = puzzle.IsIntersectingExisting(PuzzleConnection(a, b));
      for (const PuzzleConnection line : {PuzzleConnection(a, b), PuzzleConnection(b, a)}) {
        const bool byIndex = puzzle.IsIntersectingExisting(line);
        ASSERT_EQ(byIndex, puzzle.IsIntersectingExistingByScan(line)) << "seed " << seed << " line " << a << "-" << b;
        ASSERT_EQ(byIndex, forward) << "seed " << seed << " line " << a << "-" << b << " depends on its direction";
        (byIndex ? crossings : free) += 1;
      }
      const int roll = action(random);
      if (roll < 80) puzzle.TryAddConnection(a, b, Puzzle::ConnectionChecks::All());
      else if (roll < 88) puzzle.TryUndo();
      else if (roll < 95) puzzle.RemoveActiveConnections(puzzle.Vertices()[static_cast<std::size_t>(a)]);
      else puzzle.TryUseHint();
      ExpectTalliesMatch(puzzle);
      if (step % 40 == 0) ExpectDeadLockMatchesEveryPair(puzzle);
    }
  }
  EXPECT_GT(crossings, 1000);
  EXPECT_GT(free, 1000);
}

INSTANTIATE_TEST_SUITE_P(Pictures, RandomPlay,
                         ::testing::Values(Shape{0.0f, 120}, Shape{0.0f, 120, 0.5236f}, Shape{0.3f, 300},
                                           Shape{0.3f, 300, 1.1f}));

// Every required line is accepted whichever way and in whichever order it is drawn, also on
// turned regular grids, whose rows and columns are chains of vertices collinear up to rounding.
class PuzzleSolve : public ::testing::TestWithParam<Shape> {};

TEST_P(PuzzleSolve, EveryRequiredLineInEitherOrderCompletesThePicture) {
  for (const bool backwards : {false, true}) {
    RecordingServices services;
    Puzzle puzzle(Picture(GetParam(), 5, 4), "solve", &services);
    puzzle.Initialize();
    for (int s = 0; s < puzzle.SegmentsCount(); ++s) {
      ASSERT_EQ(puzzle.CurrentSegmentIndex(), s);
      const int count = static_cast<int>(puzzle.Vertices().size());
      for (int i = 0; i < count; ++i) {
        auto& v = puzzle.Vertices()[static_cast<std::size_t>(backwards ? count - 1 - i : i)];
        if (s >= static_cast<int>(v.RequiredConnections().size())) continue;
        for (int n : v.RequiredConnections()[static_cast<std::size_t>(s)]) {
          if (backwards) puzzle.TryAddConnection(n, v.Index(), Puzzle::ConnectionChecks::All());
          else puzzle.TryAddConnection(v.Index(), n, Puzzle::ConnectionChecks::All());
        }
      }
    }
    ASSERT_EQ(puzzle.TrianglesLeftToComplete(), 0) << backwards;
    EXPECT_TRUE(puzzle.ActiveConnections().empty());
    EXPECT_EQ(services.Only("triangle").size(), static_cast<std::size_t>(GetParam().triangles));
    EXPECT_EQ(services.Only("segment complete").size(), 5u);
    EXPECT_EQ(services.Only("puzzle complete").size(), 1u);
    EXPECT_TRUE(services.Only("incorrect triangle").empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PuzzleSolve,
                         ::testing::Values(Shape{0.3f, 3000}, Shape{0.0f, 800, 0.5236f}, Shape{0.0f, 800, 0.7854f}));

}  // namespace

// The puzzle model on large generated pictures: a line check through the spatial index beside
// the plain scan over every drawn line, a refused line attempt, a full solve, and the memory the
// model of a 20,000-triangle picture holds.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

#include "puzzle/model/Puzzle.h"
#include "puzzle/model/preset/PuzzlePresetGenerator.h"

namespace {
// Heap bytes in use (arena plus mmapped blocks), for the memory counter.
long long HeapInUse() {
  const auto info = mallinfo2();
  return static_cast<long long>(info.uordblks + info.hblkhd);
}
}  // namespace

namespace {

using namespace plenora;

const PuzzlePreset& Picture(int triangles, int segments) {
  static std::map<std::pair<int, int>, PuzzlePreset> made;
  auto& preset = made[{triangles, segments}];
  if (preset.triangles.empty()) {
    preset = PuzzlePresetGenerator::Generate({.triangles = triangles, .segments = segments, .jitter = 0.3f, .seed = 7});
  }
  return preset;
}

// Adds the required lines of the open segment in vertex order, up to `limit` lines.
int DrawInVertexOrder(Puzzle& puzzle, int limit) {
  int drawn = 0;
  for (auto& v : puzzle.Vertices()) {
    const int s = puzzle.CurrentSegmentIndex();
    if (s < 0 || s >= static_cast<int>(v.RequiredConnections().size())) continue;
    for (int n : v.RequiredConnections()[static_cast<std::size_t>(s)]) {
      if (drawn >= limit) return drawn;
      if (puzzle.TryAddConnection(v.Index(), n, Puzzle::ConnectionChecks::All())) ++drawn;
    }
  }
  return drawn;
}

// Lines a player might try: mostly between near vertices, some across the picture.
std::vector<PuzzleConnection> Attempts(const Puzzle& puzzle, int count) {
  std::mt19937 random(11);
  const int vertices = static_cast<int>(puzzle.Vertices().size());
  std::uniform_int_distribution<int> any(0, vertices - 1), near(-150, 150);
  std::vector<PuzzleConnection> attempts;
  for (int i = 0; i < count; ++i) {
    const int a = any(random);
    const int b = i % 8 == 0 ? any(random) : std::clamp(a + near(random), 0, vertices - 1);
    attempts.emplace_back(a, b);
  }
  return attempts;
}

// A picture of 20,000 triangles in one segment with the first `lines` required lines drawn.
std::unique_ptr<Puzzle> PartlyDrawn(int lines) {
  auto puzzle = std::make_unique<Puzzle>(Picture(20000, 1), "bench");
  puzzle->Initialize();
  DrawInVertexOrder(*puzzle, lines);
  return puzzle;
}

template <bool kIndexed>
void BM_LineCheck(benchmark::State& state) {
  auto puzzle = PartlyDrawn(static_cast<int>(state.range(0)));
  const auto attempts = Attempts(*puzzle, 4096);
  std::size_t i = 0;
  int crossing = 0;
  for (auto _ : state) {
    const auto& line = attempts[i++ % attempts.size()];
    const bool answer = kIndexed ? puzzle->IsIntersectingExisting(line) : puzzle->IsIntersectingExistingByScan(line);
    crossing += answer;
    benchmark::DoNotOptimize(answer);
  }
  // The scan walks both lists, where a side shared by two filled triangles is listed twice.
  state.counters["listed_lines"] =
      static_cast<double>(puzzle->ActiveConnections().size() + puzzle->CompleteConnections().size());
  state.counters["crossing_share"] = static_cast<double>(crossing) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LineCheck<true>)->Name("BM_LineCheck/Index")->Arg(10)->Arg(1000)->Arg(10000)->Arg(20000);
BENCHMARK(BM_LineCheck<false>)->Name("BM_LineCheck/Scan")->Arg(10)->Arg(1000)->Arg(10000)->Arg(20000);

// A whole refused attempt (the player's line crosses a drawn one), rules and all.
void BM_RefusedLineAttempt(benchmark::State& state) {
  auto puzzle = PartlyDrawn(static_cast<int>(state.range(0)));
  std::vector<PuzzleConnection> refused;
  for (const auto& line : Attempts(*puzzle, 20000)) {
    const auto& a = puzzle->Vertices()[static_cast<std::size_t>(line.IndexA())];
    const auto& b = puzzle->Vertices()[static_cast<std::size_t>(line.IndexB())];
    if (a.CanAddConnection(b) && b.CanAddConnection(a) && puzzle->IsIntersectingExisting(line)) refused.push_back(line);
  }
  if (refused.empty()) {
    state.SkipWithError("no crossing attempts");
    return;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& line = refused[i++ % refused.size()];
    benchmark::DoNotOptimize(puzzle->TryAddConnection(line.IndexA(), line.IndexB(), Puzzle::ConnectionChecks::All()));
  }
}
BENCHMARK(BM_RefusedLineAttempt)->Arg(10)->Arg(10000)->Arg(20000);

// Every required line added in vertex order, segment by segment, with triangle and segment checks.
void BM_FullSolve(benchmark::State& state) {
  const auto& preset = Picture(static_cast<int>(state.range(0)), 10);
  double modelBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const long long before = HeapInUse();
    auto puzzle = std::make_unique<Puzzle>(preset, "bench");
    puzzle->Initialize();
    state.ResumeTiming();
    while (!puzzle->IsComplete()) {
      if (DrawInVertexOrder(*puzzle, 1 << 30) == 0) break;
    }
    state.PauseTiming();
    if (!puzzle->IsComplete()) state.SkipWithError("picture not complete");
    modelBytes = static_cast<double>(HeapInUse() - before);
    puzzle.reset();
    state.ResumeTiming();
  }
  state.counters["model_MB"] = modelBytes / (1024.0 * 1024.0);
  state.counters["triangles"] = static_cast<double>(preset.triangles.size());
}
BENCHMARK(BM_FullSolve)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_BuildAndInitialize(benchmark::State& state) {
  const auto& preset = Picture(static_cast<int>(state.range(0)), 10);
  for (auto _ : state) {
    Puzzle puzzle(preset, "bench");
    puzzle.Initialize();
    benchmark::DoNotOptimize(puzzle.CurrentSegmentIndex());
  }
}
BENCHMARK(BM_BuildAndInitialize)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

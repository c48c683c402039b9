/*
 * Plays small pictures through the puzzle model and checks which lines it accepts, what it reports
 * and in what order, and what a save brings back. A preset describes the picture, Start or
 * Initialize opens it and TryAddConnection draws; results are read from the puzzle and from the
 * log of a RecordingServices, which is declared first so that it outlives the puzzle using it.
 * Most two-segment tests share one square split by the diagonal 0-2, where vertex 3 belongs to
 * segment 1 alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PuzzleFixtures.h"
#include "engine/log/Log.h"

using namespace plenora;
using namespace plenora::testing;

namespace {

// Vertices 0..3 on a line, apex 4 above and 5 below; six triangles.
PresetJson Row() {
  PresetJson p;
  p.Vertices({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1.5f, 1}, {1.5f, -1}})
      .Triangle({0, 1, 4})
      .Triangle({1, 2, 4})
      .Triangle({2, 3, 4})
      .Triangle({0, 5, 1})
      .Triangle({1, 5, 2})
      .Triangle({2, 5, 3});
  return p;
}

// The picture is held as a function, so each case builds its own preset when it runs. The name
// becomes part of the gtest name, which may hold only letters, digits and underscores.
struct LineCase {
  const char* name;
  PresetJson (*picture)();
  std::vector<std::pair<int, int>> drawn;
  std::pair<int, int> attempt;
  bool accepted;
};

class LineAttempts : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineAttempts, AcceptOrRefuse) {
  const auto& c = GetParam();
  RecordingServices services;
  auto puzzle = Start(c.picture(), services);
  for (auto [a, b] : c.drawn) ASSERT_TRUE(puzzle->TryAddConnection(a, b, Puzzle::ConnectionChecks::All())) << a << "-" << b;
  EXPECT_EQ(puzzle->TryAddConnection(c.attempt.first, c.attempt.second, Puzzle::ConnectionChecks::All()), c.accepted);
  // The index and the plain scan agree on every case.
  const PuzzleConnection attempt(c.attempt.first, c.attempt.second);
  // An accepted attempt is among the drawn lines by now, so the two methods are compared on lines
  // already present as well as on refused ones.
  EXPECT_EQ(puzzle->IsIntersectingExisting(attempt), puzzle->IsIntersectingExistingByScan(attempt));
}

// Vertex 1 of the square has room for two lines. In the first case the wrong 1-3 takes one place
// and 1-0 the other, so even the correct 1-2 is refused. In the row, 0-2 runs through vertex 1: it
// is refused when 1-4 ends there, yet accepted when the line ending there is 1-3, which lies along
// the same row.
INSTANTIATE_TEST_SUITE_P(
    Rules, LineAttempts,
    ::testing::Values(
        LineCase{"CorrectLineToFullVertex", Square, {{1, 3}, {1, 0}}, {1, 2}, false},
        LineCase{"RepeatedLine", Square, {{0, 1}}, {1, 0}, false},
        LineCase{"SameVertex", Square, {}, {2, 2}, false},
        LineCase{"CrossingLine", Square, {{1, 3}}, {0, 2}, false},
        LineCase{"WrongLineCrossingNothing", Square, {}, {1, 3}, true},
        LineCase{"ThroughVertexCarryingLine", Row, {{1, 4}}, {0, 2}, false},
        LineCase{"ThroughVertexWithoutLine", Row, {}, {0, 2}, true},
        LineCase{"CollinearOverlap", Row, {{1, 3}}, {0, 2}, true},
        LineCase{"SharedEndIsNoCrossing", Square, {{0, 2}}, {0, 1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleRules, RepeatedLineCountsAsCrossingItself) {
  RecordingServices services;
  auto puzzle = Start(Square(), services);
  ASSERT_TRUE(puzzle->TryAddConnection(1, 0, Puzzle::ConnectionChecks::All()));
  EXPECT_TRUE(puzzle->IsIntersectingExisting(PuzzleConnection(0, 1)));
  EXPECT_TRUE(puzzle->AreConnectionsIntersecting(PuzzleConnection(0, 1), PuzzleConnection(1, 0)));
}

// Vertex 1 needs two lines and has two, 1-3 and 0-1, so none are left although 1-2 is missing.
// Only the incorrect count tells this apart from a finished vertex, so code that asks whether a
// vertex is done must not rely on the connections left.
TEST(PuzzleRules, WrongLineIsKeptAndHoldsItsVerticesBack) {
  RecordingServices services;
  auto puzzle = Start(Square(), services);
  ASSERT_TRUE(puzzle->TryAddConnection(1, 3, Puzzle::ConnectionChecks::All()));
  ASSERT_TRUE(puzzle->TryAddConnection(0, 1, Puzzle::ConnectionChecks::All()));
  const auto& v1 = puzzle->Vertices()[1];
  EXPECT_EQ(v1.CurrentConnectionsLeft(), 0);
  EXPECT_EQ(v1.IncorrectConnectionsCount(), 1);
  EXPECT_FALSE(v1.IsCurrentComplete());
  EXPECT_FALSE(v1.IsSelectable());
  EXPECT_FALSE(puzzle->IsSegmentComplete());
  EXPECT_FALSE(puzzle->IsConnectionRequiredAndAvailable(PuzzleConnection(1, 3)));
  EXPECT_EQ(puzzle->ActiveConnections().size(), 2u);
}

// 0-1, 0-3 and the wrong 1-3 close a triangle that is not in the picture. It gives one report in
// total, not one for each side.
TEST(PuzzleRules, ClosedTriangleWithWrongSideCountsOnce) {
  RecordingServices services;
  auto puzzle = Start(Square(), services);
  for (auto [a, b] : {std::pair{1, 3}, {0, 1}, {0, 3}}) ASSERT_TRUE(puzzle->TryAddConnection(a, b, Puzzle::ConnectionChecks::All()));
  EXPECT_EQ(services.Only("incorrect triangle").size(), 1u);
}

// The last flag of the second triangle makes it fill itself once its neighbour is complete. The
// player draws three lines, and 2-3 and 3-0 follow without another call.
TEST(PuzzleRules, NeighbourOpeningAfterFillsRightAfterTheDrawnTriangle) {
  auto picture = Square();
  PresetJson p;
  p.Vertices({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).Triangle({0, 1, 2}).Triangle({0, 2, 3, 0, false, true});
  RecordingServices services;
  auto puzzle = Start(p, services);
  for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 0}}) ASSERT_TRUE(puzzle->TryAddConnection(a, b, Puzzle::ConnectionChecks::All()));
  // Both triangles are reported before the segment is saved, and the save comes before the segment
  // is announced as complete.
  const std::vector<std::string> expected = {"added 0-1", "added 1-2", "added 2-0",       "triangle 0",
                                             "added 2-3", "added 3-0", "triangle 1",      "save segments",
                                             "segment complete 0"};
  // Needed before begin() + expected.size() below, which would run past the end of a shorter log.
  ASSERT_GE(services.log.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(services.log.begin(), services.log.begin() + expected.size()), expected);
  EXPECT_EQ(services.Only("puzzle complete").size(), 1u);
  EXPECT_EQ(puzzle->TrianglesLeftToComplete(), 0);
  EXPECT_TRUE(puzzle->ActiveConnections().empty());
}

// holdInterstitial makes the recorder keep the advertisement's callback in pendingInterstitial, so
// the test can look at the puzzle between the end of segment 0 and the opening of segment 1.
TEST(PuzzleRules, SegmentCompletionOrderWaitsForTheAdvertisement) {
  auto p = PresetJson();
  p.Vertices({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).Triangle({0, 1, 2}).Triangle({0, 2, 3, 1}).Segments(2);
  RecordingServices services;
  services.holdInterstitial = true;
  auto puzzle = Start(p, services);
  for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 0}}) ASSERT_TRUE(puzzle->TryAddConnection(a, b, Puzzle::ConnectionChecks::All()));
  // The last six entries leave out the three added lines. Segments count from 0 but chunks from 1,
  // so segment 0 is reported as chunk 1 here, and segment 1 as chunk 2 after the advertisement.
  const auto tail = std::vector<std::string>(services.log.end() - 6, services.log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"triangle 0", "save segments", "segment complete 0", "chunk_completed 1 0 0 0",
                                            "totals 0 0 0", "interstitial"}));
  EXPECT_EQ(puzzle->CurrentSegmentIndex(), 0);

  services.log.clear();
  services.pendingInterstitial();
  services.pendingInterstitial();  // a second report opens nothing more
  EXPECT_EQ(services.log, (std::vector<std::string>{"segment opened 1", "chunk_started 2"}));
  EXPECT_EQ(puzzle->CurrentSegmentIndex(), 1);
  EXPECT_TRUE(puzzle->Vertices()[3].IsSelectable());
}

// The held callback outlives the puzzle it was made for, so it has to notice that the puzzle is
// gone and do nothing. Going ahead with a plain pointer would touch freed memory.
TEST(PuzzleRules, AdvertisementClosingAfterThePuzzleIsGoneIsHarmless) {
  auto p = PresetJson();
  p.Vertices({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).Triangle({0, 1, 2}).Triangle({0, 2, 3, 1}).Segments(2);
  RecordingServices services;
  services.holdInterstitial = true;
  auto puzzle = Start(p, services);
  for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 0}}) puzzle->TryAddConnection(a, b, Puzzle::ConnectionChecks::All());
  puzzle.reset();
  services.log.clear();
  services.pendingInterstitial();
  EXPECT_TRUE(services.log.empty());
}

// The square has a single segment, and five lines finish its two triangles. With no next segment
// there is no advertisement to wait for, and the index stays at 0 instead of moving past the last
// segment.
TEST(PuzzleRules, LastSegmentCompletesThePuzzleAndOpensNothing) {
  RecordingServices services;
  auto puzzle = Start(Square(), services);
  for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 0}}) {
    ASSERT_TRUE(puzzle->TryAddConnection(a, b, Puzzle::ConnectionChecks::All()));
  }
  EXPECT_EQ(services.Only("puzzle complete").size(), 1u);
  EXPECT_TRUE(services.Only("segment opened").empty());
  EXPECT_TRUE(services.Only("interstitial").empty());
  EXPECT_EQ(puzzle->CurrentSegmentIndex(), 0);
  EXPECT_TRUE(puzzle->IsComplete());
  EXPECT_EQ(puzzle->CompleteConnections().size(), 6u);  // the shared side twice
}

// Automatic(3, 2) gives segment 1 a line that the puzzle draws itself. It does not count as the
// player's: it is missing from the active lines, and undo cannot take it back.
TEST(PuzzleRules, AutomaticLineIsFixedWhenItsSegmentOpens) {
  auto p = PresetJson();
  p.Vertices({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).Triangle({0, 1, 2}).Triangle({0, 2, 3, 1}).Segments(2).Automatic(3, 2);
  RecordingServices services;
  auto puzzle = Start(p, services);
  EXPECT_FALSE(puzzle->IsConnectionExists(2, 3));  // its segment is closed
  for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 0}}) ASSERT_TRUE(puzzle->TryAddConnection(a, b, Puzzle::ConnectionChecks::All()));
  ASSERT_EQ(puzzle->CurrentSegmentIndex(), 1);
  EXPECT_TRUE(puzzle->IsConnectionExists(2, 3));
  EXPECT_TRUE(puzzle->ActiveConnections().empty());
  EXPECT_FALSE(puzzle->TryUndo());
  // One line is enough for the last triangle: 0-2 stands from the first triangle and 2-3 is
  // automatic.
  ASSERT_TRUE(puzzle->TryAddConnection(3, 0, Puzzle::ConnectionChecks::All()));
  EXPECT_EQ(puzzle->TrianglesLeftToComplete(), 0);
  EXPECT_EQ(services.Only("puzzle complete").size(), 1u);
}

TEST(PuzzleRules, VertexOfAClosedSegmentTakesNoLine) {
  auto p = PresetJson();
  p.Vertices({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).Triangle({0, 1, 2}).Triangle({0, 2, 3, 1}).Segments(2);
  RecordingServices services;
  auto puzzle = Start(p, services);
  EXPECT_FALSE(puzzle->Vertices()[3].IsAvailable());
  EXPECT_FALSE(puzzle->TryAddConnection(0, 3, Puzzle::ConnectionChecks::All()));
  EXPECT_FALSE(puzzle->TryAddConnection(99, 0, Puzzle::ConnectionChecks::All()));  // no such vertex: refused, logged
}

// The fifth value of the first triangle makes it open on start, so segment 0 is full before the
// player does anything. It is counted but not announced as opened, and play begins in segment 1.
TEST(PuzzleInitialize, SkipsSegmentsThatFillThemselves) {
  auto p = PresetJson();
  p.Vertices({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).Triangle({0, 1, 2, 0, true}).Triangle({0, 2, 3, 1}).Segments(2);
  RecordingServices services;
  Puzzle puzzle(p.Preset(), "level", &services);
  puzzle.Initialize();
  puzzle.Initialize();  // once only
  EXPECT_EQ(puzzle.CurrentSegmentIndex(), 1);
  EXPECT_TRUE(puzzle.Triangles()[0].IsCompleted());
  EXPECT_EQ(services.Only("segment opened"), std::vector<std::string>{"segment opened 1"});
  EXPECT_EQ(services.Only("chunk_started"), std::vector<std::string>{"chunk_started 2"});
  // Counted, so that the saved count stays the number of segments behind the player.
  EXPECT_EQ(services.Only("save segments").size(), 1u);
}

// Three bands of a strip: segment 1 fills itself (a triangle that opens on start, or automatic
// lines), segments 0 and 2 are drawn.
PresetJson StripWithSelfFillingMiddle(bool automatic) {
  PresetJson p;
  // Triangle order differs from segment order: the triangle at index 1 belongs to segment 2, the
  // one at index 2 to segment 1. Tests that look up a triangle by index depend on this.
  p.Vertices({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}, {2, 1}})
      .Triangle({0, 1, 2})
      .Triangle({0, 2, 3, 2})
      .Triangle({1, 4, 2, 1, !automatic})
      .Segments(3);
  // 1-4 and 4-2 are two sides of the middle triangle. The third, 1-2, is drawn in segment 0, so
  // the triangle is complete as soon as segment 1 opens.
  if (automatic) p.Automatic(1, 4).Automatic(4, 2);
  return p;
}

// The third line finishes segment 0; segment 1 then opens, fills itself and is counted, and
// segment 2 opens, all within that one TryAddConnection.
TEST(PuzzleSegments, SegmentThatFillsItselfDuringPlayIsCountedAndTheNextOpens) {
  for (const bool automatic : {false, true}) {
    RecordingServices services;
    auto puzzle = Start(StripWithSelfFillingMiddle(automatic), services);
    for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 0}}) ASSERT_TRUE(puzzle->TryAddConnection(a, b, Puzzle::ConnectionChecks::All()));
    EXPECT_EQ(puzzle->CurrentSegmentIndex(), 2) << automatic;
    EXPECT_EQ(services.Only("save segments").size(), 2u) << automatic;
    EXPECT_EQ(services.Only("segment complete"), (std::vector<std::string>{"segment complete 0", "segment complete 1"}));
    EXPECT_EQ(services.Only("segment opened"), (std::vector<std::string>{"segment opened 1", "segment opened 2"}));
    for (auto [a, b] : {std::pair{2, 3}, {3, 0}}) ASSERT_TRUE(puzzle->TryAddConnection(a, b, Puzzle::ConnectionChecks::All()));
    EXPECT_EQ(services.Only("puzzle complete").size(), 1u) << automatic;
  }
}

// With a saved count of 1, segment 0 is restored, segment 1 opens and fills itself, and that gives
// one new save. With a saved count of 2, segment 1 is already counted, so counting it again would
// put the save ahead of the player. Restoring shows no advertisement and announces no completion.
TEST(PuzzleSegments, RestoreOpensExactlyTheSavedSegmentAndCountsOnlyWhatFilledItself) {
  struct Case {
    int saved;
    int openSegment;
    std::size_t counted;
  };
  for (const bool automatic : {false, true}) {
    for (const Case c : {Case{1, 2, 1}, Case{2, 2, 0}}) {
      RecordingServices services;
      services.save = PuzzleSaveData{};
      services.save->completedSegments = c.saved;
      Puzzle puzzle(StripWithSelfFillingMiddle(automatic).Preset(), "level", &services);
      puzzle.Initialize();
      EXPECT_EQ(puzzle.CurrentSegmentIndex(), c.openSegment) << automatic << " " << c.saved;
      EXPECT_EQ(services.Only("save segments").size(), c.counted) << automatic << " " << c.saved;
      EXPECT_TRUE(services.Only("interstitial").empty());
      EXPECT_TRUE(services.Only("segment complete").empty());
      EXPECT_FALSE(puzzle.Triangles()[1].IsCompleted());  // the player's last segment is still to draw
    }
  }
}

// The picture has two segments. A count of 1 restores the first triangle, whose sides are the
// three fixed lines. Counts of 2 and 7 both mean finished, so progress is reset and segment 0
// opens empty. A count of -3 is taken as 0 without a reset. The undo total stays at 4 in each
// case.
TEST(PuzzleInitialize, RestoresCompletedSegmentsOrResetsFinishedOnes) {
  auto p = PresetJson();
  p.Vertices({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).Triangle({0, 1, 2}).Triangle({0, 2, 3, 1}).Segments(2);
  struct Case {
    int completedSegments;
    int openSegment;
    bool reset;
    std::size_t fixedLines;
  };
  for (const Case c : {Case{1, 1, false, 3}, Case{2, 0, true, 0}, Case{7, 0, true, 0}, Case{-3, 0, false, 0}}) {
    RecordingServices services;
    services.save = PuzzleSaveData{};
    services.save->completedSegments = c.completedSegments;
    services.save->totalUndos = 4;
    Puzzle puzzle(p.Preset(), "level", &services);
    puzzle.Initialize();
    EXPECT_EQ(puzzle.CurrentSegmentIndex(), c.openSegment) << c.completedSegments;
    EXPECT_EQ(services.Only("reset").size(), c.reset ? 1u : 0u) << c.completedSegments;
    EXPECT_EQ(puzzle.CompleteConnections().size(), c.fixedLines) << c.completedSegments;
    EXPECT_EQ(puzzle.TotalUndos(), 4);
  }
}

TEST(PuzzleInitialize, KeepsAndRedrawsTheLinesOfTheOpenSegment) {
  auto p = PresetJson();
  p.Vertices({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).Triangle({0, 1, 2}).Triangle({0, 2, 3, 1}).Segments(2);
  RecordingServices services;
  auto first = Start(p, services);
  for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 0}}) ASSERT_TRUE(first->TryAddConnection(a, b));
  ASSERT_EQ(first->CurrentSegmentIndex(), 1);
  ASSERT_TRUE(first->TryAddConnection(2, 3));
  // The first segment comes back from its count; only the open one's line is kept.
  EXPECT_EQ(first->OpenSegmentLines(), (std::vector<int>{2, 3}));

  // Lines are a flat list of vertex numbers read in pairs. In {2, 3, 0, 1}, 0-1 already came back
  // with segment 0 and is passed over silently. {2, 3, 9, 1, 3} names vertex 9, which does not
  // exist, and ends in a number without a partner: that warns, but 2-3 is still drawn.
  struct Case {
    int completedSegments;
    std::vector<int> lines;
    int openSegment;
    bool warned;
  };
  // Lines already brought back and lines of no vertex are passed over; lines that finish the
  // open segment (the count not yet saved) open the next one.
  for (const Case& c : {Case{1, {2, 3, 0, 1}, 1, false}, Case{1, {2, 3, 9, 1, 3}, 1, true},
                        Case{0, {0, 1, 1, 2, 2, 0}, 1, false}}) {
    engine::LogCapture log;
    RecordingServices again;
    again.save = PuzzleSaveData{};
    again.save->completedSegments = c.completedSegments;
    again.save->openSegmentLines = c.lines;
    Puzzle puzzle(p.Preset(), "level", &again);
    puzzle.Initialize();
    EXPECT_EQ(puzzle.CurrentSegmentIndex(), c.openSegment);
    if (c.completedSegments == 1) EXPECT_TRUE(puzzle.IsConnectionExists(2, 3));
    EXPECT_TRUE(again.Only("incorrect triangle").empty()) << "drawing them again counts nothing";
    EXPECT_EQ(log.Contains("saved lines could not be drawn again"), c.warned);
  }
}

// The puzzle has nowhere to report its events here, yet drawing and completing must work as usual.
TEST(PuzzleEvents, SkippedWithoutABus) {
  Puzzle puzzle(Square().Preset(), "level");  // no services, no configured Director
  puzzle.Initialize();
  for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 0}}) {
    ASSERT_TRUE(puzzle.TryAddConnection(a, b, Puzzle::ConnectionChecks::All()));
  }
  EXPECT_TRUE(puzzle.IsComplete());
}

// Past 256 vertices two lines of one vertex share an id (400-44 and 400-300); the rules must
// still tell them apart.
TEST(PuzzleRules, LinesWithTheSameIdStayDistinct) {
  // Vertices 44 and 300 are 256 apart, and their lines to 400 get the same id. Comparing ids alone
  // would take 400-300 for a repeat of 400-44, or remove both on undo.
  PresetJson p;
  for (int i = 0; i < 401; ++i) p.Vertex({10.0f + i, 10.0f});  // out of the way, no lines
  auto json = p.Json();
  json["vertices"][44]["position"] = {{"x", 0.0}, {"y", 0.0}};
  json["vertices"][300]["position"] = {{"x", 1.0}, {"y", 0.0}};
  json["vertices"][400]["position"] = {{"x", 0.5}, {"y", 1.0}};
  json["vertices"][44]["requiredConnections"] = {{{"list", {300, 400}}}};
  json["vertices"][300]["requiredConnections"] = {{{"list", {44, 400}}}};
  json["vertices"][400]["requiredConnections"] = {{{"list", {44, 300}}}};
  json["triangles"] = {{{"A", {{"index", 44}}}, {"B", {{"index", 300}}}, {"C", {{"index", 400}}}}};
  auto read = PuzzlePresetReader::TryRead(json.dump());
  ASSERT_TRUE(read.preset) << read.error;
  // Guards the test itself: if the two ids differed, the checks below would say nothing about
  // lines that share one.
  ASSERT_EQ(PuzzleConnection::GetID(400, 44), PuzzleConnection::GetID(400, 300));

  RecordingServices services;
  Puzzle puzzle(*read.preset, "big", &services);
  puzzle.Initialize();
  ASSERT_TRUE(puzzle.TryAddConnection(400, 44, Puzzle::ConnectionChecks::All()));
  EXPECT_FALSE(puzzle.IsIntersectingExisting(PuzzleConnection(400, 300)));
  ASSERT_TRUE(puzzle.TryAddConnection(400, 300, Puzzle::ConnectionChecks::All()));
  EXPECT_EQ(puzzle.ActiveConnections().size(), 2u);

  ASSERT_TRUE(puzzle.TryUndo());  // takes 400-300 only
  EXPECT_TRUE(puzzle.IsConnectionExists(400, 44));
  EXPECT_FALSE(puzzle.IsConnectionExists(400, 300));
  EXPECT_EQ(services.Only("removed"), std::vector<std::string>{"removed 400-300"});

  ASSERT_TRUE(puzzle.TryAddConnection(300, 400, Puzzle::ConnectionChecks::All()));
  ASSERT_TRUE(puzzle.TryAddConnection(44, 300, Puzzle::ConnectionChecks::All()));
  EXPECT_TRUE(puzzle.Triangles()[0].IsCompleted());
  EXPECT_TRUE(puzzle.IsConnectionInCompleteTriangle(PuzzleConnection(44, 400)));
  EXPECT_EQ(services.Only("puzzle complete").size(), 1u);
}

}  // namespace

namespace {

struct VertexView {
  int updates = 0;
  void OnUpdated() { ++updates; }
};

// The views subscribe before Initialize in order to hear the first changes. One watches vertex 0
// of the open segment, the other vertex 3 of the closed one.
TEST(PuzzleVertex, ViewsHearEveryChange) {
  auto p = PresetJson();
  p.Vertices({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).Triangle({0, 1, 2}).Triangle({0, 2, 3, 1}).Segments(2);
  RecordingServices services;
  Puzzle puzzle(p.Preset(), "level", &services);
  VertexView open, closed;
  puzzle.Vertices()[0].OnUpdated.Add(&open, &VertexView::OnUpdated);
  puzzle.Vertices()[3].OnUpdated.Add(&closed, &VertexView::OnUpdated);
  puzzle.Initialize();
  EXPECT_EQ(open.updates, 2);    // availability, then once more because it is available
  EXPECT_EQ(closed.updates, 1);  // availability only
  ASSERT_TRUE(puzzle.TryAddConnection(0, 1, Puzzle::ConnectionChecks::All()));
  EXPECT_EQ(open.updates, 3);
  // Remove takes the same object and method as Add. The change on the next line then leaves the
  // count at 3.
  puzzle.Vertices()[0].OnUpdated.Remove(&open, &VertexView::OnUpdated);
  puzzle.RemoveActiveConnections(puzzle.Vertices()[0]);
  EXPECT_EQ(open.updates, 3);
  // Vertex 0 also has the side 0-3, but that belongs to the closed segment 1 and is not counted,
  // so removing 0-1 brings the number back to 2, not 3.
  EXPECT_EQ(puzzle.Vertices()[0].CurrentConnectionsLeft(), 2);
}

}  // namespace

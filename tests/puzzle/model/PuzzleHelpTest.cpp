/*
 * Plays short scripted games on small pictures to check undo, hints, double tap and dead-end
 * detection. The tests draw lines on a puzzle that reports to recording services, then compare the
 * log or the kept counts with what the next action should have done. Lines of a filled triangle
 * are fixed and survive undo and double tap, while loose ones go newest first.
 */
#include <gtest/gtest.h>

#include "PuzzleFixtures.h"

using namespace plenora;
using namespace plenora::testing;

namespace {

// Two rows of four: top 0..3, bottom 4..7, six triangles in a strip.
PresetJson Strip() {
  // The diagonals 0-5, 1-6 and 2-7 lean the same way, so the opposite ones 5-2 and 3-6 are wrong
  // lines, yet they do not cross each other and can both be drawn.
  PresetJson p;
  p.Vertices({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}})
      .Triangle({0, 4, 5})
      .Triangle({0, 5, 1})
      .Triangle({1, 5, 6})
      .Triangle({1, 6, 2})
      .Triangle({2, 6, 7})
      .Triangle({2, 7, 3});
  return p;
}

// ASSERT leaves only this helper: after a refused line the calling test goes on with what was
// drawn so far.
void Draw(Puzzle& puzzle, std::initializer_list<std::pair<int, int>> lines) {
  for (auto [a, b] : lines) ASSERT_TRUE(puzzle.TryAddConnection(a, b, Puzzle::ConnectionChecks::All())) << a << "-" << b;
}

TEST(PuzzleUndo, FixedLinesStay) {
  RecordingServices services;
  auto puzzle = Start(Square(), services);
  // These three close a triangle and so become fixed, which leaves undo nothing to take and
  // nothing to count.
  Draw(*puzzle, {{0, 1}, {1, 2}, {2, 0}});
  EXPECT_FALSE(puzzle->TryUndo());
  EXPECT_EQ(puzzle->SegmentUndosCount(), 0);
  Draw(*puzzle, {{2, 3}});
  services.log.clear();
  EXPECT_TRUE(puzzle->TryUndo());
  EXPECT_EQ(services.log, (std::vector<std::string>{"removed 2-3", "undo"}));
  EXPECT_EQ(puzzle->CompleteConnections().size(), 3u);
  EXPECT_TRUE(puzzle->Triangles()[0].IsCompleted());
  EXPECT_EQ(puzzle->SegmentUndosCount(), 1);
}

TEST(PuzzleUndo, FastUndoTakesAllWrongLinesAtOnce) {
  for (bool fast : {true, false}) {
    RecordingServices services;
    services.fastUndo = fast;
    auto puzzle = Start(Strip(), services);
    Draw(*puzzle, {{0, 4}, {5, 2}, {4, 5}, {3, 6}, {1, 2}});  // 5-2 and 3-6 are wrong
    services.log.clear();
    ASSERT_TRUE(puzzle->TryUndo());
    const auto expected = fast ? std::vector<std::string>{"removed 3-6", "removed 5-2", "undo"}
                               : std::vector<std::string>{"removed 1-2", "undo"};
    EXPECT_EQ(services.log, expected) << fast;
    EXPECT_EQ(puzzle->SegmentUndosCount(), 1);
    EXPECT_EQ(puzzle->ContainsIncorrectConnections(), !fast);
  }
}

TEST(PuzzleHint, ClearsWrongLinesThenDrawsTheBusiestVertex) {
  RecordingServices services;
  auto puzzle = Start(Square(), services);
  Draw(*puzzle, {{1, 3}});  // wrong, and blocks 0-2
  services.log.clear();

  ASSERT_TRUE(puzzle->TryUseHint());  // vertex 0 (3 left; ties go low) and its partners 1, 2, 3
  EXPECT_EQ(services.log, (std::vector<std::string>{"removed 1-3", "added 0-1", "added 0-2", "added 0-3"}));

  // After the first hint vertex 2 still lacks 1 and 3, while 1 and 3 lack only 2, so vertex 2 is
  // now the busiest.
  ASSERT_TRUE(puzzle->TryUseHint());  // vertex 2 finishes both triangles and the picture
  EXPECT_EQ(services.Only("triangle").size(), 2u);
  EXPECT_EQ(services.Only("puzzle complete").size(), 1u);

  // Nothing left to draw: vertex 0 is chosen, nothing is added.
  EXPECT_EQ(puzzle->GetVertexWithMostConnectionsLeft(), &puzzle->Vertices()[0]);
  EXPECT_FALSE(puzzle->TryUseHint());
}

TEST(PuzzleHint, RefusedOnAFinishedPictureAndBetweenSegments) {
  RecordingServices services;
  auto puzzle = Start(Square(), services);
  for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 0}}) ASSERT_TRUE(puzzle->TryAddConnection(a, b, Puzzle::ConnectionChecks::All()));
  services.log.clear();
  EXPECT_FALSE(puzzle->TryUseHint());
  EXPECT_TRUE(services.log.empty());

  auto p = PresetJson();
  // The fourth number is the segment: the second triangle waits in segment 1.
  p.Vertices({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).Triangle({0, 1, 2}).Triangle({0, 2, 3, 1}).Segments(2);
  RecordingServices held;
  held.holdInterstitial = true;
  auto segmented = Start(p, held);
  for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 0}}) ASSERT_TRUE(segmented->TryAddConnection(a, b, Puzzle::ConnectionChecks::All()));
  held.log.clear();
  EXPECT_FALSE(segmented->TryUseHint());  // the interstitial is still open
  EXPECT_TRUE(held.log.empty());
  held.pendingInterstitial();
  // Vertex 3 lacks both 3-0 and 3-2, and 0-2 was drawn in segment 0, so one hint finishes the
  // picture.
  EXPECT_TRUE(segmented->TryUseHint());
  EXPECT_EQ(held.Only("save segments").size(), 1u);
  EXPECT_EQ(held.Only("puzzle complete").size(), 1u);
}

TEST(PuzzleDoubleTap, RemovesEveryUnfixedLineOfTheVertexAndCountsOnce) {
  RecordingServices services;
  auto puzzle = Start(Strip(), services);
  Draw(*puzzle, {{4, 5}, {5, 6}, {5, 2}});
  services.log.clear();
  puzzle->RemoveActiveConnections(puzzle->Vertices()[5]);
  EXPECT_EQ(services.log,
            (std::vector<std::string>{"removed 5-2", "removed 5-6", "removed 4-5", "cleared 5"}));
  EXPECT_EQ(puzzle->SegmentDoubleTapUndosCount(), 1);
  EXPECT_TRUE(puzzle->Vertices()[5].ActiveConnections().empty());
  EXPECT_TRUE(puzzle->Vertices()[4].ActiveConnections().empty());

  services.log.clear();
  // Nothing is left to remove, so the call reports nothing, not even "cleared 5", and the count
  // stays at 1.
  puzzle->RemoveActiveConnections(puzzle->Vertices()[5]);
  EXPECT_TRUE(services.log.empty());
  EXPECT_EQ(puzzle->SegmentDoubleTapUndosCount(), 1);
}

TEST(PuzzleDoubleTap, FixedLinesStay) {
  RecordingServices services;
  auto puzzle = Start(Square(), services);
  // 0-3 is the only line of vertex 0 outside the filled triangle 0-1-2.
  Draw(*puzzle, {{0, 1}, {1, 2}, {2, 0}, {0, 3}});
  puzzle->RemoveActiveConnections(puzzle->Vertices()[0]);
  EXPECT_EQ(services.Only("removed"), std::vector<std::string>{"removed 0-3"});
  EXPECT_TRUE(puzzle->IsConnectionExists(0, 1));
  EXPECT_TRUE(puzzle->IsConnectionExists(0, 2));
}

TEST(PuzzleDeadlock, BlockedPairIsADeadEndUntilAFreeLineAppears) {
  RecordingServices services;
  auto puzzle = Start(Square(), services);
  // Wrong lines use up places too: vertex 1 requires two partners, and 1-3 with 0-1 leaves it no
  // place although 1-2 is undrawn. Drawing 0-3 later fills vertex 3 the same way.
  Draw(*puzzle, {{1, 3}, {0, 1}});
  EXPECT_EQ(puzzle->SegmentDeadlocksCount(), 0);  // 0-3 is still free
  Draw(*puzzle, {{0, 3}});
  // Only 0 and 2 have lines left, and 0-2 crosses 1-3.
  ASSERT_EQ(puzzle->GetAvailableVertices(), (std::vector<PuzzleVertex*>{&puzzle->Vertices()[0], &puzzle->Vertices()[2]}));
  EXPECT_EQ(puzzle->SegmentDeadlocksCount(), 1);  // found by the segment check
  EXPECT_TRUE(puzzle->IsDeadLocked());
  EXPECT_EQ(puzzle->SegmentDeadlocksCount(), 1);  // a query counts nothing

  ASSERT_TRUE(puzzle->TryUndo());  // 3 has a line left again, and 0-3 is free
  EXPECT_FALSE(puzzle->IsDeadLocked());
  EXPECT_EQ(puzzle->SegmentDeadlocksCount(), 1);
}

TEST(PuzzleDeadlock, NothingSelectableIsNoDeadEnd) {
  RecordingServices services;
  auto puzzle = Start(Square(), services);
  Draw(*puzzle, {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 0}});
  EXPECT_EQ(puzzle->GetAvailableVertex(), nullptr);
  // Having no selectable vertex means finished here, not blocked, so a dead end needs at least
  // one.
  EXPECT_FALSE(puzzle->IsDeadLocked());
}

TEST(PuzzleQueries, MostIncorrectAndAvailable) {
  RecordingServices services;
  auto puzzle = Start(Strip(), services);
  Draw(*puzzle, {{5, 2}, {3, 6}});
  // 5-2 and 3-6 give vertices 2, 3, 5 and 6 one wrong line each.
  EXPECT_EQ(puzzle->GetVertexWithMostIncorrectConnections(), &puzzle->Vertices()[2]);  // ties go low
  EXPECT_EQ(puzzle->GetAvailableVertex(), &puzzle->Vertices()[0]);
}

}  // namespace

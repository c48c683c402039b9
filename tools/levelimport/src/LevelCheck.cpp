/*
 * Decides whether a level can be played to its end, by measuring it and then drawing its lines in
 * a real Puzzle. CheckPresetFile loads a preset, compares it with the compact file beside it and
 * hands it to CheckPreset, which goes from checks on the data to a full play-through. The first
 * failure fills the report's reason and ends the check; passed turns true only after the last
 * test. Later steps index vertices by the numbers in the preset, so Validate runs before them.
 */
#include "LevelCheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include "LevelFiles.h"
#include "Framing.h"
#include "PresetBuilder.h"
#include "puzzle/geometry/LineGrid.h"
#include "puzzle/model/Puzzle.h"
#include "puzzle/model/preset/PuzzlePresetBinary.h"
#include "puzzle/model/preset/PuzzlePresetReader.h"
#include "puzzle/model/preset/PuzzlePresetValidator.h"

namespace plenora::levelimport {

namespace {

std::string Line(int a, int b) { return std::to_string(a) + "-" + std::to_string(b); }

// Why the puzzle refused a required line.
std::string Refusal(const Puzzle& puzzle, const PuzzleVertex& a, const PuzzleVertex& b) {
  // Both ends need room for the line; when neither has it, the first is named.
  if (!a.CanAddConnection(b) || !b.CanAddConnection(a)) {
    const PuzzleVertex& full = a.CanAddConnection(b) ? b : a;
    return "vertex " + std::to_string(full.Index()) + " has no line left for it";
  }
  const PuzzleConnection line(a.Index(), b.Index());
  for (const auto* drawn : {&puzzle.ActiveConnections(), &puzzle.CompleteConnections()}) {
    for (const PuzzleConnection& other : *drawn) {
      if (puzzle.AreConnectionsIntersecting(line, PuzzleConnection(other.IndexA(), other.IndexB()))) {
        return "it crosses or touches the drawn line " + Line(other.IndexA(), other.IndexB());
      }
    }
  }
  return "the puzzle refused it";
}

// The required lines of each segment, each once (from its lower end).
std::vector<std::vector<std::pair<int, int>>> LinesBySegment(const PuzzlePreset& preset) {
  std::vector<std::vector<std::pair<int, int>>> lines(static_cast<size_t>(preset.SegmentsCount()));
  for (const PuzzlePresetVertex& vertex : preset.vertices) {
    for (size_t s = 0; s < vertex.requiredConnections.size() && s < lines.size(); ++s) {
      for (int other : vertex.requiredConnections[s]) {
        // A line counts only at its lower end, so 3-7, listed by both vertices, comes out once,
        // from 3. This relies on the lower end listing it.
        if (other > vertex.index) lines[s].emplace_back(vertex.index, other);
      }
    }
  }
  return lines;
}

// Required lines must leave each other free whichever way either is drawn: a pair that crosses
// in one direction only would refuse a correct line depending on how the player drew it.
std::string CrossingRequiredLines(const Puzzle& puzzle, const PuzzlePreset& preset) {
  std::vector<std::pair<int, int>> all;
  for (const auto& segment : LinesBySegment(preset)) all.insert(all.end(), segment.begin(), segment.end());
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  // The first vertex sets the bounds, so the zeros above do not stretch the box to the origin.
  for (size_t i = 0; i < preset.vertices.size(); ++i) {
    const Vector2 p = preset.vertices[i].position;
    if (i == 0 || p.x < minX) minX = p.x;
    if (i == 0 || p.y < minY) minY = p.y;
    if (i == 0 || p.x > maxX) maxX = p.x;
    if (i == 0 || p.y > maxY) maxY = p.y;
  }
  const int ids = static_cast<int>(preset.vertices.size());
  LineGrid grid({minX, minY, maxX - minX, maxY - minY}, ids, ids);
  const auto at = [&](int index) { return preset.vertices[static_cast<size_t>(index)].position; };
  std::string found;
  for (const auto& [a, b] : all) {
    // Each line is tested against those before it and added afterwards, so it does not meet
    // itself.
    grid.AnyNear(at(a), at(b), [&](const LineGrid::Line& other) {
      const PuzzleConnection there(other.a, other.b), back(other.b, other.a);
      // Four orders are tried: the new line in both directions against the old one, then the old
      // one in both directions against the new.
      for (const auto& [line, against] : {std::pair{PuzzleConnection(a, b), there}, std::pair{PuzzleConnection(b, a), there},
                                          std::pair{there, PuzzleConnection(a, b)}, std::pair{back, PuzzleConnection(a, b)}}) {
        if (puzzle.AreConnectionsIntersecting(line, against)) {
          found = "the required lines " + Line(line.IndexA(), line.IndexB()) + " and " +
                  Line(against.IndexA(), against.IndexB()) + " cross or touch";
          return true;
        }
      }
      return false;
    });
    if (!found.empty()) return found;
    grid.Add(a, b, at(a), at(b));
  }
  return found;
}

}  // namespace

CheckReport CheckPreset(const PuzzlePreset& preset, bool allowFramingOverlap) {
  CheckReport report;
  report.triangles = static_cast<int>(preset.triangles.size());
  report.segments = preset.SegmentsCount();
  if (auto problem = PuzzlePresetValidator::Validate(preset)) {
    report.reason = *problem;
    return report;
  }
  const VertexPair closest = ClosestVertices(preset);
  // Markers that overlap at the largest zoom cannot be told apart by a finger.
  const double onScreen = closest.distance * kBoardHalfSize * preset.maxZoom;
  // The guard on a skips presets without a closest pair. At maxZoom 3 a distance of 0.03 gives
  // 0.03 * 520 * 3 = 46.8 units and fails, while 0.04 gives 62.4 and passes.
  if (closest.a >= 0 && onScreen < kTouchSpacing) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "vertices %d and %d are %.1f canvas units apart at full zoom (maxZoom %.2f): "
                  "their markers overlap (they need %.0f)",
                  closest.a, closest.b, onScreen, preset.maxZoom, kTouchSpacing);
    report.reason = text;
    return report;
  }
  // The board frames each segment as it opens; markers that overlap there are the ones the
  // player meets first.
  const std::vector<MarkerOverlap> framed = FramingOverlaps(preset);
  // The count is stored before the decision, so the report carries it even when overlaps are
  // allowed.
  report.framingOverlaps = static_cast<int>(framed.size());
  if (!framed.empty() && !allowFramingOverlap) {
    const MarkerOverlap& o = framed.front();
    char text[240];
    std::snprintf(text, sizeof text,
                  "segment %d: vertices %d and %d are %.1f canvas units apart when the board frames it "
                  "(zoom %.2f): their markers overlap (they need %.0f; %zu such pairs)",
                  o.segment, o.a, o.b, o.distance, FramingZoom(preset, o.segment), kTouchSpacing, framed.size());
    report.reason = text;
    return report;
  }
  Puzzle puzzle(preset, "levelimport-check");
  // Runs before any required line is drawn here, so a conflict is reported as a pair of lines and
  // not as a refusal during play.
  if (std::string crossing = CrossingRequiredLines(puzzle, preset); !crossing.empty()) {
    report.reason = crossing;
    return report;
  }
  puzzle.Initialize();
  const auto lines = LinesBySegment(preset);
  int drawnUpTo = 0;  // segments whose lines have all been drawn
  int lastOpened = puzzle.CurrentSegmentIndex();
  // Each round must complete the puzzle or change the open segment; otherwise the check below ends
  // it with a reason.
  while (!puzzle.IsComplete()) {
    const int segment = puzzle.CurrentSegmentIndex();
    lastOpened = std::max(lastOpened, segment);
    // Goes on from where the last round stopped: if the puzzle jumps from segment 1 to 3, the
    // lines of 2 are drawn before those of 3.
    for (; drawnUpTo <= segment && !puzzle.IsComplete(); ++drawnUpTo) {
      for (const auto& [a, b] : lines[static_cast<size_t>(drawnUpTo)]) {
        if (puzzle.IsComplete()) break;
        if (puzzle.IsConnectionExists(a, b)) continue;  // drawn by the game itself
        PuzzleVertex& first = puzzle.Vertices()[static_cast<size_t>(a)];
        PuzzleVertex& second = puzzle.Vertices()[static_cast<size_t>(b)];
        if (!puzzle.TryAddConnection(first, second, Puzzle::ConnectionChecks::All())) {
          report.reason = "segment " + std::to_string(puzzle.CurrentSegmentIndex()) + ": the required line " +
                          Line(a, b) + " is refused: " + Refusal(puzzle, first, second);
          return report;
        }
      }
    }
    // segment holds the value from before the drawing. If it still stands, another round would
    // have no lines left to draw and the loop would not end.
    if (puzzle.CurrentSegmentIndex() == segment && !puzzle.IsComplete()) {
      report.reason = "segment " + std::to_string(segment) +
                      " has every required line drawn but does not complete (" +
                      std::to_string(puzzle.TrianglesLeftToComplete()) + " triangles left)";
      return report;
    }
  }
  // The loop can end before noting a segment that the last lines opened, so it is taken in here.
  lastOpened = std::max(lastOpened, puzzle.CurrentSegmentIndex());
  for (const PuzzleTriangle& triangle : puzzle.Triangles()) {
    if (!triangle.IsCompleted()) {
      report.reason = "the picture completes with triangle " + std::to_string(triangle.Index()) + " unfilled";
      return report;
    }
  }
  // Segments count from 0: with 4 of them, 3 must have been reached, and an end in 2 fails.
  if (lastOpened < preset.SegmentsCount() - 1) {
    report.reason = "the picture completes in segment " + std::to_string(lastOpened) + " of " +
                    std::to_string(preset.SegmentsCount()) + ": later segments never open";
    return report;
  }
  report.passed = true;
  return report;
}

CheckReport CheckPresetFile(const std::string& path, bool allowFramingOverlap) {
  CheckReport report;
  std::string text;
  // ReadTextFile fills reason itself; passed is still false, so the report counts as a failure.
  if (!ReadTextFile(path, text, report.reason)) return report;
  PuzzlePresetReadResult read = PuzzlePresetReader::TryRead(text);
  if (!read.preset) {
    report.reason = read.error;
    return report;
  }
  // The game plays the compact file when it is there, so it must hold the same picture.
  const std::string binaryPath = PuzzlePresetBinary::PathBeside(path);
  if (!binaryPath.empty() && std::filesystem::exists(binaryPath)) {
    std::string file;
    if (!ReadTextFile(binaryPath, file, report.reason)) return report;
    const std::vector<std::uint8_t> bytes(file.begin(), file.end());
    // The bytes are compared with a fresh encoding, so any difference fails, even in a file that
    // still reads; TryRead then only picks the wording.
    if (bytes != PuzzlePresetBinary::Write(*read.preset)) {
      const PuzzlePresetReadResult binary = PuzzlePresetBinary::TryRead(bytes);
      report.reason = binaryPath + (binary.preset ? " is stale: it holds another picture than the JSON"
                                                  : " cannot be read: " + binary.error) +
                      " (write it again with --write-binary)";
      return report;
    }
  }
  return CheckPreset(*read.preset, allowFramingOverlap);
}

}  // namespace plenora::levelimport

#include "puzzle/model/preset/PuzzlePresetValidator.h"

#include <cmath>
#include <span>
#include <vector>

namespace plenora {

namespace {

std::string Vertex(std::size_t i) { return "vertex " + std::to_string(i); }
std::string Triangle(std::size_t i) { return "triangle " + std::to_string(i); }

// Every vertex's required lines as (partner, segment) in one flat array, in the order of the
// vertex's entries: looking a line up scans a few neighbours side by side instead of walking
// every per-segment list of the vertex.
class RequiredLines {
 public:
  struct Line {
    int partner;
    int segment;
  };

  explicit RequiredLines(const PuzzlePreset& preset) {
    starts.reserve(preset.vertices.size() + 1);
    lines.reserve(preset.triangles.size() * 3);  // each side listed from both ends, most shared
    for (const auto& v : preset.vertices) {
      starts.push_back(lines.size());
      for (std::size_t s = 0; s < v.requiredConnections.size(); ++s) {
        for (int partner : v.requiredConnections[s]) lines.push_back({partner, static_cast<int>(s)});
      }
    }
    // The closing entry gives the last vertex an end, so Of needs no special case. With two lines
    // at vertex 0 and three at vertex 1, starts holds 0, 2, 5, and vertex 1 gets 5 - 2 = 3 lines
    // from offset 2.
    starts.push_back(lines.size());
  }

  // A view into lines, valid while this object lives. The vertex must be below the preset's vertex
  // count; one without lines gives an empty span.
  std::span<const Line> Of(std::size_t vertex) const {
    return {lines.data() + starts[vertex], starts[vertex + 1] - starts[vertex]};
  }
  // The first segment in which vertex `from` requires `to`, or -1.
  int Segment(int from, int to) const {
    // There is no range check here, so callers must have checked `from` first.
    for (const Line& line : Of(static_cast<std::size_t>(from))) {
      if (line.partner == to) return line.segment;
    }
    return -1;
  }

 private:
  std::vector<std::size_t> starts;
  std::vector<Line> lines;
};

std::optional<std::string> CheckNumbers(const PuzzlePreset& preset) {
  // NaN compares false with everything and would slip past the `< 1` test alone, so finiteness is
  // tested as well.
  if (!std::isfinite(preset.maxZoom) || preset.maxZoom < 1.0f) {
    return "maxZoom " + std::to_string(preset.maxZoom) + " is not a zoom factor of at least 1";
  }
  if (!preset.totalBounds.IsFinite()) return std::string("totalBounds holds a number that is not finite");
  for (std::size_t s = 0; s < preset.segmentsBounds.size(); ++s) {
    if (!preset.segmentsBounds[s].IsFinite()) return "segmentsBounds[" + std::to_string(s) + "] holds a number that is not finite";
  }
  for (std::size_t i = 0; i < preset.vertices.size(); ++i) {
    if (!preset.vertices[i].position.IsFinite()) return Vertex(i) + " has a position that is not finite";
  }
  for (std::size_t i = 0; i < preset.triangles.size(); ++i) {
    const auto& t = preset.triangles[i];
    const auto& c = t.color;
    if (!t.uvA.IsFinite() || !t.uvB.IsFinite() || !t.uvC.IsFinite() || !std::isfinite(c.r) || !std::isfinite(c.g) ||
        !std::isfinite(c.b) || !std::isfinite(c.a)) {
      return Triangle(i) + " has a colour or texture coordinate that is not finite";
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckVertices(const PuzzlePreset& preset, const RequiredLines& required) {
  const int count = static_cast<int>(preset.vertices.size());
  const int segments = preset.SegmentsCount();
  // listedBy[n] == i: vertex i has listed n already. Messages are built only on failure, so that
  // a sound picture of many thousand lines validates without allocating per line.
  std::vector<int> listedBy(preset.vertices.size(), -1);
  for (std::size_t i = 0; i < preset.vertices.size(); ++i) {
    const int index = preset.vertices[i].index;
    if (index != static_cast<int>(i)) return Vertex(i) + " has index " + std::to_string(index);
    // Lines come in the order of the vertex's entries, so an entry's segment is checked before
    // its partners, as the entries are read.
    for (const auto& [n, s] : required.Of(i)) {
      if (s >= segments) {
        return Vertex(i) + " requires lines in segment " + std::to_string(s) + " but the picture has " +
               std::to_string(segments) + " segments";
      }
      // A copy: clang before 16 cannot capture a structured binding.
      const auto to = n;
      const auto line = [&] { return Vertex(i) + " requires a line to " + std::to_string(to); };
      if (n < 0 || n >= count) return line() + ", which is not a vertex";
      if (n == static_cast<int>(i)) return line() + ", itself";
      int& listed = listedBy[static_cast<std::size_t>(n)];
      if (listed == static_cast<int>(i)) return line() + " more than once";
      listed = static_cast<int>(i);
      if (required.Segment(n, static_cast<int>(i)) != s) {
        return line() + " in segment " + std::to_string(s) + ", but vertex " + std::to_string(n) +
               " does not require it back in that segment";
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckTriangles(const PuzzlePreset& preset, const RequiredLines& required) {
  const int count = static_cast<int>(preset.vertices.size());
  if (preset.triangles.empty()) return std::string("the picture has no triangles");
  for (std::size_t i = 0; i < preset.triangles.size(); ++i) {
    const auto& t = preset.triangles[i];
    const int corners[3] = {t.A.index, t.B.index, t.C.index};
    for (int c : corners) {
      if (c < 0 || c >= count) return Triangle(i) + " has corner " + std::to_string(c) + ", which is not a vertex";
    }
    if (corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0]) {
      return Triangle(i) + " repeats a corner";
    }
    if (t.segmentIndex < 0 || t.segmentIndex >= preset.SegmentsCount()) {
      return Triangle(i) + " is in segment " + std::to_string(t.segmentIndex) + " but the picture has " +
             std::to_string(preset.SegmentsCount()) + " segments";
    }
    // A triangle that does not fill from a neighbour fills only once its sides are required lines.
    if (t.isOpensAfterNeighbour) continue;
    // The sides are corners 0-1, 1-2 and 2-0. Looking up one direction is enough because lines are
    // known to be symmetric by now. Any segment will do, and triangles marked isOpensOnStart are
    // held to this as well.
    for (int e = 0; e < 3; ++e) {
      const int a = corners[e];
      const int b = corners[(e + 1) % 3];
      if (required.Segment(a, b) < 0) {
        return Triangle(i) + " can never fill: its side " + std::to_string(a) + "-" + std::to_string(b) +
               " is not a required line";
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckAutomaticLines(const PuzzlePreset& preset) {
  const int count = static_cast<int>(preset.vertices.size());
  for (std::size_t i = 0; i < preset.connectionsOnAvailable.size(); ++i) {
    const auto& c = preset.connectionsOnAvailable[i];
    const auto name = [i] { return "connectionsOnAvailable[" + std::to_string(i) + "]"; };
    if (c.IndexA() < 0 || c.IndexA() >= count || c.IndexB() < 0 || c.IndexB() >= count) {
      return name() + " joins " + std::to_string(c.IndexA()) + " and " + std::to_string(c.IndexB()) +
             ", which are not both vertices";
    }
    if (c.IndexA() == c.IndexB()) return name() + " joins vertex " + std::to_string(c.IndexA()) + " to itself";
    // The stored id must equal the one derived from the two ends. For vertices 0 and 1 that is (1
    // << 16) | 0 = 65536.
    if (c.ID() != PuzzleConnection::GetID(c.IndexA(), c.IndexB())) {
      return name() + " has id " + std::to_string(c.ID()) + ", expected " +
             std::to_string(PuzzleConnection::GetID(c.IndexA(), c.IndexB()));
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PuzzlePresetValidator::Validate(const PuzzlePreset& preset) {
  if (auto problem = CheckNumbers(preset)) return problem;
  // Building the table copies partners without using them as subscripts, so it can run before they
  // are checked.
  const RequiredLines required(preset);
  if (auto problem = CheckVertices(preset, required)) return problem;
  if (auto problem = CheckTriangles(preset, required)) return problem;
  return CheckAutomaticLines(preset);
}

}  // namespace plenora

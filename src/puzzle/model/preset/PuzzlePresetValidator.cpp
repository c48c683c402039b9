#include "puzzle/model/preset/PuzzlePresetValidator.h"

#include <cmath>
#include <unordered_map>

namespace plenora {

namespace {

std::string Vertex(std::size_t i) { return "vertex " + std::to_string(i); }
std::string Triangle(std::size_t i) { return "triangle " + std::to_string(i); }

// The segment in which `from` requires `to`, or -1.
int RequiredSegment(const PuzzlePresetVertex& from, int to) {
  for (std::size_t s = 0; s < from.requiredConnections.size(); ++s) {
    if (from.requiredConnections[s].Contains(to)) return static_cast<int>(s);
  }
  return -1;
}

std::optional<std::string> CheckNumbers(const PuzzlePreset& preset) {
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

std::optional<std::string> CheckVertices(const PuzzlePreset& preset) {
  const int count = static_cast<int>(preset.vertices.size());
  const int segments = preset.SegmentsCount();
  for (std::size_t i = 0; i < preset.vertices.size(); ++i) {
    const auto& v = preset.vertices[i];
    if (v.index != static_cast<int>(i)) return Vertex(i) + " has index " + std::to_string(v.index);
    std::unordered_map<int, int> seen;  // partner -> segment
    for (std::size_t s = 0; s < v.requiredConnections.size(); ++s) {
      const auto& entry = v.requiredConnections[s];
      if (entry.Count() > 0 && static_cast<int>(s) >= segments) {
        return Vertex(i) + " requires lines in segment " + std::to_string(s) + " but the picture has " +
               std::to_string(segments) + " segments";
      }
      for (int n : entry) {
        const std::string line = Vertex(i) + " requires a line to " + std::to_string(n);
        if (n < 0 || n >= count) return line + ", which is not a vertex";
        if (n == static_cast<int>(i)) return line + ", itself";
        if (!seen.emplace(n, static_cast<int>(s)).second) return line + " more than once";
        if (RequiredSegment(preset.vertices[static_cast<std::size_t>(n)], static_cast<int>(i)) != static_cast<int>(s)) {
          return line + " in segment " + std::to_string(s) + ", but vertex " + std::to_string(n) +
                 " does not require it back in that segment";
        }
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckTriangles(const PuzzlePreset& preset) {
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
    for (int e = 0; e < 3; ++e) {
      const int a = corners[e];
      const int b = corners[(e + 1) % 3];
      if (RequiredSegment(preset.vertices[static_cast<std::size_t>(a)], b) < 0) {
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
    const std::string name = "connectionsOnAvailable[" + std::to_string(i) + "]";
    if (c.IndexA() < 0 || c.IndexA() >= count || c.IndexB() < 0 || c.IndexB() >= count) {
      return name + " joins " + std::to_string(c.IndexA()) + " and " + std::to_string(c.IndexB()) +
             ", which are not both vertices";
    }
    if (c.IndexA() == c.IndexB()) return name + " joins vertex " + std::to_string(c.IndexA()) + " to itself";
    if (c.ID() != PuzzleConnection::GetID(c.IndexA(), c.IndexB())) {
      return name + " has id " + std::to_string(c.ID()) + ", expected " +
             std::to_string(PuzzleConnection::GetID(c.IndexA(), c.IndexB()));
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PuzzlePresetValidator::Validate(const PuzzlePreset& preset) {
  if (auto problem = CheckNumbers(preset)) return problem;
  if (auto problem = CheckVertices(preset)) return problem;
  if (auto problem = CheckTriangles(preset)) return problem;
  return CheckAutomaticLines(preset);
}

}  // namespace plenora

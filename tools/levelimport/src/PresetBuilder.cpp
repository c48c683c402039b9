#include "PresetBuilder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <cmath>
#include <limits>
#include <numeric>

#include "Colouring.h"
#include "Segmenting.h"

namespace plenora::levelimport {

namespace {

struct Box {
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  void Add(Vector2 p) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  Vector4 Bounds(float pad) const {
    return {(minX + maxX) * 0.5f, (minY + maxY) * 0.5f, maxX - minX + 2 * pad, maxY - minY + 2 * pad};
  }
};

float Orientation(Vector2 a, Vector2 b, Vector2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Six significant digits: what the compact preset.json keeps, so the preset made here is the
// one the game reads back.
float Rounded(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return std::strtof(text, nullptr);
}

struct Frame {
  std::function<Vector2(const Point&)> toBoard;
  int pictureWidth = 0;
  int pictureHeight = 0;
};

}  // namespace

VertexPair ClosestVertices(const PuzzlePreset& preset) {
  std::vector<int> order(preset.vertices.size());
  std::iota(order.begin(), order.end(), 0);
  auto at = [&](int i) { return preset.vertices[static_cast<size_t>(i)].position; };
  std::sort(order.begin(), order.end(), [&](int a, int b) { return at(a).x < at(b).x; });
  VertexPair best;
  if (order.size() < 2) return best;
  best.distance = std::numeric_limits<float>::max();
  // A sweep along x: only vertices closer in x than the best pair so far can beat it.
  for (size_t i = 0; i < order.size(); ++i) {
    for (size_t j = i + 1; j < order.size() && at(order[j]).x - at(order[i]).x < best.distance; ++j) {
      const float d = std::hypot(at(order[j]).x - at(order[i]).x, at(order[j]).y - at(order[i]).y);
      if (d < best.distance) best = {std::min(order[i], order[j]), std::max(order[i], order[j]), d};
    }
  }
  return best;
}

float MaxZoomFor(float spacing, const PresetSettings& settings) {
  if (spacing <= 0) return 1;
  const double zoom = settings.touchSpacing / (kBoardHalfSize * spacing);
  return static_cast<float>(std::max(1.0, std::ceil(zoom * 10 - 1e-6) / 10));
}

namespace {

// Numbers the vertices and triangles of the segmented mesh into a preset.
PuzzlePreset Assemble(const Mesh& mesh, const std::vector<int>& segment, const Frame& frame,
                      const PresetSettings& settings) {
  PuzzlePreset preset;
  const auto& toBoard = frame.toBoard;
  const int pictureWidth = frame.pictureWidth, pictureHeight = frame.pictureHeight;
  const int segments = *std::max_element(segment.begin(), segment.end()) + 1;
  // Triangles listed segment by segment, so the file reads in opening order.
  std::vector<int> order(mesh.triangles.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return segment[a] < segment[b]; });

  preset.vertices.resize(mesh.points.size());
  for (size_t i = 0; i < mesh.points.size(); ++i) {
    preset.vertices[i].index = static_cast<int>(i);
    preset.vertices[i].position = toBoard(mesh.points[i]);
  }
  auto uv = [&](const Point& p) {
    return Vector2{static_cast<float>(p.x / std::max(1, pictureWidth)),
                   static_cast<float>(1.0 - p.y / std::max(1, pictureHeight))};
  };
  std::vector<Box> boxes(segments);
  for (int t : order) {
    const MeshTriangle& m = mesh.triangles[t];
    PuzzlePresetTriangle triangle;
    triangle.A.index = m.corners[0];
    triangle.B.index = m.corners[1];
    triangle.C.index = m.corners[2];
    triangle.SetUVs(uv(mesh.points[m.corners[0]]), uv(mesh.points[m.corners[1]]), uv(mesh.points[m.corners[2]]));
    triangle.color = {m.color.r, m.color.g, m.color.b, 1.0f};
    triangle.segmentIndex = segment[t];
    // Segments are walked in opening order, so a side shared with an earlier segment stays
    // required there.
    for (int e = 0; e < 3; ++e) {
      const int a = m.corners[e], b = m.corners[(e + 1) % 3];
      preset.vertices[a].TryAddConnection(b, segment[t]);
      preset.vertices[b].TryAddConnection(a, segment[t]);
      boxes[segment[t]].Add(preset.vertices[a].position);
    }
    preset.triangles.push_back(triangle);
  }

  Box total;
  for (const auto& v : preset.vertices) total.Add(v.position);
  preset.totalBounds = total.Bounds(0);
  for (const Box& box : boxes) {
    // A margin keeps the markers on the rim inside the view when the camera frames the segment.
    const float pad = std::max(box.maxX - box.minX, box.maxY - box.minY) * 0.06f;
    preset.segmentsBounds.push_back(box.Bounds(pad));
  }
  preset.maxZoom = MaxZoomFor(ClosestVertices(preset).distance, settings);
  preset.importType = PuzzleImportType::SVG;
  return preset;
}

}  // namespace

PuzzlePreset BuildPreset(const Mesh& source, int pictureWidth, int pictureHeight,
                         const PresetSettings& settings) {
  PuzzlePreset preset;
  if (source.triangles.empty()) return preset;

  // Board coordinates: centred, y up, the longer side spanning [-fit, fit].
  double minX = std::numeric_limits<double>::max(), minY = minX;
  double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
  for (const Point& p : source.points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const double scale = 2 * settings.fit / std::max({maxX - minX, maxY - minY, 1e-9});
  const double cx = (minX + maxX) * 0.5, cy = (minY + maxY) * 0.5;
  auto toBoard = [&](const Point& p) {
    return Vector2{Rounded((p.x - cx) * scale), Rounded((cy - p.y) * scale)};
  };

  // Single precision can flatten a very thin triangle; one that no longer turns the way the
  // triangulation made it could not be drawn without touching a neighbour, so it goes.
  Mesh mesh = source;
  std::erase_if(mesh.triangles, [&](const MeshTriangle& t) {
    return !(Orientation(toBoard(mesh.points[t.corners[0]]), toBoard(mesh.points[t.corners[1]]),
                         toBoard(mesh.points[t.corners[2]])) < 0);
  });
  DropUnusedPoints(mesh);
  if (mesh.triangles.empty()) return preset;

  const Frame frame{toBoard, pictureWidth, pictureHeight};
  const int count = static_cast<int>(mesh.triangles.size());
  if (settings.segments > 0) {
    return Assemble(mesh, SegmentMesh(mesh, static_cast<double>(count) / settings.segments), frame, settings);
  }
  if (settings.trianglesPerSegment > 0) {
    return Assemble(mesh, SegmentMesh(mesh, settings.trianglesPerSegment), frame, settings);
  }
  // The largest segments whose markers stay apart at their framing zoom: fewer segments means
  // fewer camera moves, and a small enough segment is framed at maxZoom, where they are apart.
  constexpr double kShrink = 0.75;
  constexpr double kSmallest = 4;
  for (double target = count; ; target *= kShrink) {
    preset = Assemble(mesh, SegmentMesh(mesh, target), frame, settings);
    if (target < kSmallest || FramingOverlaps(preset).empty()) return preset;
  }
}

}  // namespace plenora::levelimport

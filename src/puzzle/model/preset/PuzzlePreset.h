#pragma once
// A level's picture as the import tool wrote it; the game only reads it. The file format is
// described in PuzzlePresetReader.h.
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/geometry/Vector2.h"
#include "puzzle/model/PuzzleConnection.h"
#include "puzzle/model/preset/PuzzlePresetTriangle.h"
#include "puzzle/model/preset/PuzzlePresetVertex.h"

namespace plenora {

enum class PuzzleImportType { Mesh = 0, SVG = 1 };

class PuzzlePreset {
 public:
  std::vector<PuzzlePresetVertex> vertices;
  std::vector<PuzzlePresetTriangle> triangles;
  std::vector<PuzzleConnection> connectionsOnAvailable;
  std::vector<Vector4> segmentsBounds;  // per segment: centre x, centre y, width, height
  Vector4 totalBounds;
  float maxZoom = 4.0f;
  std::string texture;  // asset address of the picture drawn when isRealistic
  bool isRealistic = false;
  // Import tool bookkeeping, not read by the game.
  PuzzleImportType importType = PuzzleImportType::SVG;
  std::vector<std::string> meshesGuids;
  std::vector<std::int64_t> meshesLocalIDs;
  std::string textureGuid;
  std::string svgGuid;
  float accuracyMultiplier = 1.0f;

  Rect TotalRect() const;
  const std::vector<PuzzlePresetVertex>& GetVertices() const { return vertices; }
  const std::vector<PuzzlePresetTriangle>& GetTriangles() const { return triangles; }
  int SegmentsCount() const { return static_cast<int>(segmentsBounds.size()); }
  std::vector<int> GetTrianglesCountInSegments() const;
  std::vector<int> GetVerticesCountInSegments() const;
};

}  // namespace plenora

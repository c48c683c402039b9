#include "MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Colouring.h"
#include "Flipping.h"
#include "Sampling.h"
#include "Triangulation.h"
#include "engine/random/Random.h"

namespace plenora::levelimport {

namespace {

// Shape mode keeps the inside of fills nearly empty: the vertices go to the borders.
constexpr double kShapeFlatSpacing = 8;
// Turned diagonals may not make triangles thinner than this.
constexpr double kShapeTurnAngle = 10;
// Corners are judged over a disc of this fraction of the picture's longer side.
constexpr int kCornerScale = 80;

Mesh MeshAtSpacing(const Picture& picture, const EdgeField& edges, const MeshSettings& settings,
                   const Palette* fills, double minSpacing) {
  engine::Random::Seed(settings.seed);  // every trial scatters the same way
  SamplingSettings sampling;
  sampling.minSpacing = minSpacing;
  sampling.flatSpacingRatio = settings.shapes && fills ? kShapeFlatSpacing : settings.flatSpacingRatio;
  const std::vector<Point> points = SamplePoints(picture, edges, sampling);
  Mesh mesh = ColourMesh(picture, points, Triangulate(points), settings.minOpacity, fills);
  DropBorderSlivers(mesh, settings.sliverAngle);
  return mesh;
}

// The picture painted in its fills alone: borders become sharp, so the vertices sit on them
// instead of on the antialiased mixtures beside them.
Picture Posterised(const Picture& picture, const Palette& fills) {
  Picture out(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const int label = fills.Label(x, y);
      out.At(x, y) = label < 0 ? Rgba{} : fills.Fills()[label];
    }
  }
  return out;
}

}  // namespace

BuiltMesh BuildMesh(const Picture& picture, const MeshSettings& settings) {
  // The fills are found for mean colouring too: the summary tells how well each way keeps them.
  const Palette palette(picture, settings.colours);
  const Palette* fills = settings.colouring == Colouring::Flat && !palette.IsEmpty() ? &palette : nullptr;
  EdgeField edges(fills ? Posterised(picture, *fills) : picture, settings.edgeThreshold);
  if (fills && settings.shapes) {
    edges.UseShapeCorners(*fills, std::max(3, std::max(picture.Width(), picture.Height()) / kCornerScale));
  }
  const int wanted = std::max(1, settings.triangles);
  // The count falls roughly with the square of the spacing: guess from that, and keep every
  // guess inside the bracket that earlier trials proved, bisecting when a guess leaves it.
  double lo = std::log(1.5), hi = std::log(std::max(picture.Width(), picture.Height()) * 0.5 + 2);
  double guess = (lo + hi) * 0.5;
  BuiltMesh best;
  int bestMiss = -1;
  constexpr int kTrials = 16;
  for (int trial = 0; trial < kTrials && hi - lo > 1e-4; ++trial) {
    const double spacing = std::exp(guess);
    Mesh mesh = MeshAtSpacing(picture, edges, settings, fills, spacing);
    const int count = static_cast<int>(mesh.triangles.size());
    const int miss = std::abs(count - wanted);
    if (count > 0 && (bestMiss < 0 || miss < bestMiss)) {
      best = {std::move(mesh), spacing};
      bestMiss = miss;
    }
    if (miss * 50 <= wanted) break;  // within 2 %
    (count > wanted ? lo : hi) = guess;
    guess = count > 0 ? guess + 0.5 * std::log(static_cast<double>(count) / wanted) : (lo + hi) * 0.5;
    if (guess <= lo || guess >= hi) guess = (lo + hi) * 0.5;
  }
  if (fills && settings.shapes) FollowFills(best.mesh, picture, *fills, kShapeTurnAngle);
  best.fills = static_cast<int>(palette.Fills().size());
  if (!palette.IsEmpty()) best.fillMatch = FillMatch(picture, palette, best.mesh);
  return best;
}

}  // namespace plenora::levelimport

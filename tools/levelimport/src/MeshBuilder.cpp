#include "MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Colouring.h"
#include "Sampling.h"
#include "Triangulation.h"
#include "engine/random/Random.h"

namespace plenora::levelimport {

namespace {

Mesh MeshAtSpacing(const Picture& picture, const EdgeField& edges, const MeshSettings& settings,
                   double minSpacing) {
  engine::Random::Seed(settings.seed);  // every trial scatters the same way
  SamplingSettings sampling;
  sampling.minSpacing = minSpacing;
  sampling.flatSpacingRatio = settings.flatSpacingRatio;
  const std::vector<Point> points = SamplePoints(picture, edges, sampling);
  Mesh mesh = ColourMesh(picture, points, Triangulate(points), settings.minOpacity);
  DropBorderSlivers(mesh, settings.sliverAngle);
  return mesh;
}

}  // namespace

BuiltMesh BuildMesh(const Picture& picture, const MeshSettings& settings) {
  const EdgeField edges(picture, settings.edgeThreshold);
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
    Mesh mesh = MeshAtSpacing(picture, edges, settings, spacing);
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
  return best;
}

}  // namespace plenora::levelimport

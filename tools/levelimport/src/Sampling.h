#pragma once
// Where the mesh gets its vertices: densely along colour changes and the outline, sparser inside
// flat areas, never closer to each other than the smallest spacing.
#include <vector>

#include "Mesh.h"
#include "Palette.h"
#include "Picture.h"

namespace plenora::levelimport {

// Colour changes of a picture, on the lattice of pixel corners ((width + 1) x (height + 1)
// points), so that vertices sit exactly on the border between two pixels. Outside the picture
// counts as transparent, so an opaque frame is an outline too.
class EdgeField {
 public:
  EdgeField(const Picture& picture, float threshold);

  int Width() const { return width_; }    // lattice points per row
  int Height() const { return height_; }  // lattice rows
  bool IsEdge(int x, int y) const { return strength_[Index(x, y)] >= threshold_; }
  float Strength(int x, int y) const { return strength_[Index(x, y)]; }
  // How far a straight edge is from passing this point (corners and junctions score high).
  float Cornerness(int x, int y) const { return corner_[Index(x, y)]; }
  bool IsCorner(int x, int y) const {
    return cornerThreshold_ < 0 ? Cornerness(x, y) >= Strength(x, y) * 0.75f : Cornerness(x, y) >= cornerThreshold_;
  }
  // Takes the corners of the picture's shapes instead of those of its pixels: a staircase along a
  // slanted border is a corner at every step, the tip of a shape is one at its own scale.
  void UseShapeCorners(const Palette& fills, int radius);
  // Distance in pixels to the nearest edge point.
  float Distance(double x, double y) const;
  // One of the four pixels around this corner is opaque enough to be part of the picture.
  bool Touches(int x, int y) const { return touches_[Index(x, y)]; }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
  int width_;
  int height_;
  float threshold_;
  std::vector<float> strength_;
  std::vector<float> corner_;
  std::vector<float> distance_;
  std::vector<char> touches_;
  float cornerThreshold_ = -1;
};

struct SamplingSettings {
  double minSpacing = 8;        // pixels between vertices along colour changes
  double flatSpacingRatio = 3;  // spacing deep inside flat areas, as a multiple of minSpacing
  double gradation = 0.5;       // growth of the spacing per pixel of distance from an edge
  double edgeBand = 0.7;        // scatter points stay this many minSpacings away from edges
};

// The spacing wanted at a point: minSpacing on edges, growing smoothly into flat areas.
double SpacingAt(const EdgeField& edges, const SamplingSettings& settings, const Point& p);

// Edge points first (corners, then strongest), then a seeded scatter over the opaque area; each
// candidate is kept only when no kept point lies within the spacing wanted there. Draws from
// engine::Random.
std::vector<Point> SamplePoints(const Picture& picture, const EdgeField& edges,
                                const SamplingSettings& settings);

}  // namespace plenora::levelimport

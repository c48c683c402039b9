#include "Sampling.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/random/Random.h"

namespace plenora::levelimport {

namespace {

// Stands for "no edge reached yet". A quarter of the largest float leaves room to add chamfer
// steps without overflow; in a picture without edges the field stays this large and SpacingAt
// answers its cap.
constexpr float kFar = std::numeric_limits<float>::max() / 4;

// Multiplying by alpha makes fully transparent pixels equal whatever colour they carry, so hidden
// colours make no edge.
std::array<float, 4> Premultiplied(const Picture& picture, int x, int y) {
  if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height()) return {0, 0, 0, 0};
  const Rgba& p = picture.At(x, y);
  return {p.r * p.a, p.g * p.a, p.b * p.a, p.a};
}

float Difference(const std::array<float, 4>& a, const std::array<float, 4>& b) {
  float d = 0;
  for (int i = 0; i < 4; ++i) d = std::max(d, std::abs(a[i] - b[i]));
  return d;
}

// Two passes of the 3x3 chamfer: close enough to the Euclidean distance for a spacing field.
void Chamfer(std::vector<float>& d, int width, int height) {
  const float diagonal = std::sqrt(2.0f);
  auto at = [&](int x, int y) -> float& { return d[static_cast<size_t>(y) * width + x]; };
  // The first pass carries distances rightwards and downwards, the second leftwards and upwards. A
  // point 2 across and 1 down from an edge point gets 1 + 1.41 = 2.41, against a true 2.24.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float& v = at(x, y);
      if (x > 0) v = std::min(v, at(x - 1, y) + 1);
      if (y > 0) {
        v = std::min(v, at(x, y - 1) + 1);
        if (x > 0) v = std::min(v, at(x - 1, y - 1) + diagonal);
        if (x + 1 < width) v = std::min(v, at(x + 1, y - 1) + diagonal);
      }
    }
  }
  for (int y = height - 1; y >= 0; --y) {
    for (int x = width - 1; x >= 0; --x) {
      float& v = at(x, y);
      if (x + 1 < width) v = std::min(v, at(x + 1, y) + 1);
      if (y + 1 < height) {
        v = std::min(v, at(x, y + 1) + 1);
        if (x + 1 < width) v = std::min(v, at(x + 1, y + 1) + diagonal);
        if (x > 0) v = std::min(v, at(x - 1, y + 1) + diagonal);
      }
    }
  }
}

// Kept points bucketed by cells of minSpacing / sqrt(2), so each cell holds at most one or two.
class PointGrid {
 public:
  PointGrid(double width, double height, double cell)
      : cell_(cell),
        columns_(static_cast<int>(width / cell) + 2),
        rows_(static_cast<int>(height / cell) + 2),
        heads_(static_cast<size_t>(columns_) * rows_, -1) {}

  // A point closer than the radius is at most ceil(radius / cell_) cells away: radius 8 with cell
  // 5.66 searches 2 cells each way. Points exactly the radius apart are accepted. `points` must be
  // the list whose indices went to Add.
  bool IsFree(const std::vector<Point>& points, const Point& p, double radius) const {
    const int reach = static_cast<int>(std::ceil(radius / cell_));
    const int cx = Column(p.x), cy = Row(p.y);
    const double r2 = radius * radius;
    for (int y = std::max(0, cy - reach); y <= std::min(rows_ - 1, cy + reach); ++y) {
      for (int x = std::max(0, cx - reach); x <= std::min(columns_ - 1, cx + reach); ++x) {
        for (int i = heads_[static_cast<size_t>(y) * columns_ + x]; i >= 0; i = next_[i]) {
          const double dx = points[i].x - p.x, dy = points[i].y - p.y;
          if (dx * dx + dy * dy < r2) return false;
        }
      }
    }
    return true;
  }

  // Each cell starts a linked list, newest point first, ending at -1. next_ is indexed by point,
  // so indices must arrive as 0, 1, 2 and so on without gaps.
  void Add(const Point& p, int index) {
    int& head = heads_[static_cast<size_t>(Row(p.y)) * columns_ + Column(p.x)];
    next_.push_back(head);
    head = index;
  }

 private:
  int Column(double x) const { return std::clamp(static_cast<int>(x / cell_), 0, columns_ - 1); }
  int Row(double y) const { return std::clamp(static_cast<int>(y / cell_), 0, rows_ - 1); }
  double cell_;
  int columns_;
  int rows_;
  std::vector<int> heads_;
  std::vector<int> next_;
};

}  // namespace

// The later lists take their size from strength_, and that from width_ and height_, so the
// declaration order in the class matters.
EdgeField::EdgeField(const Picture& picture, float threshold)
    : width_(picture.Width() + 1),
      height_(picture.Height() + 1),
      threshold_(threshold),
      strength_(static_cast<size_t>(width_) * height_),
      corner_(strength_.size()),
      distance_(strength_.size(), kFar),
      touches_(strength_.size()) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const auto tl = Premultiplied(picture, x - 1, y - 1), tr = Premultiplied(picture, x, y - 1);
      const auto bl = Premultiplied(picture, x - 1, y), br = Premultiplied(picture, x, y);
      float strength = 0;
      for (int c = 0; c < 4; ++c) {
        const float lo = std::min({tl[c], tr[c], bl[c], br[c]});
        const float hi = std::max({tl[c], tr[c], bl[c], br[c]});
        strength = std::max(strength, hi - lo);
      }
      const size_t i = Index(x, y);
      strength_[i] = strength;
      // The smaller of the change across columns and the change across rows. A straight vertical
      // edge has tl = bl and tr = br, so the second sum is 0; one opaque white pixel among three
      // transparent ones gives 1 in both sums and scores 1.
      corner_[i] = std::min(Difference(tl, tr) + Difference(bl, br),
                            Difference(tl, bl) + Difference(tr, br));
      touches_[i] = std::max({tl[3], tr[3], bl[3], br[3]}) >= 0.5f;
      // SamplePoints selects its edge candidates by the same two conditions, so distance 0 in the
      // seeds marks exactly those candidates.
      if (touches_[i] && strength >= threshold_) distance_[i] = 0;
    }
  }
  Chamfer(distance_, width_, height_);
}

void EdgeField::UseShapeCorners(const Palette& fills, int radius) {
  // At a border point, the disc around it is split between the fills that meet there: half and
  // half along a straight border, a quarter and three quarters at a right-angled tip. The score
  // is how far the largest share is from half.
  constexpr float kLeastScore = 0.12f;  // a turn of about 40 degrees
  cornerThreshold_ = kLeastScore;
  const int pictureWidth = width_ - 1, pictureHeight = height_ - 1;
  std::vector<std::pair<int, int>> disc;
  for (int dy = -radius; dy < radius; ++dy) {
    for (int dx = -radius; dx < radius; ++dx) {
      if ((dx + 0.5) * (dx + 0.5) + (dy + 0.5) * (dy + 0.5) <= radius * radius) disc.emplace_back(dx, dy);
    }
  }
  std::vector<int> shares(fills.Fills().size() + 1);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const size_t i = Index(x, y);
      if (!IsEdge(x, y)) {
        corner_[i] = 0;
        continue;
      }
      std::fill(shares.begin(), shares.end(), 0);
      for (const auto& [dx, dy] : disc) {
        const int px = x + dx, py = y + dy;
        const bool inside = px >= 0 && py >= 0 && px < pictureWidth && py < pictureHeight;
        ++shares[inside ? fills.Label(px, py) + 1 : 0];
      }
      const int largest = *std::max_element(shares.begin(), shares.end());
      corner_[i] = std::abs(static_cast<float>(largest) / disc.size() - 0.5f);
      // A point deep inside one fill's disc is not on a border at this scale.
      if (largest == static_cast<int>(disc.size())) corner_[i] = 0;
    }
  }
}

float EdgeField::Distance(double x, double y) const {
  const int ix = std::clamp(static_cast<int>(std::lround(x)), 0, width_ - 1);
  const int iy = std::clamp(static_cast<int>(std::lround(y)), 0, height_ - 1);
  return distance_[Index(ix, iy)];
}

// With the default settings a point 10 pixels from an edge wants 8 + 0.5 * 10 = 13, and the cap of
// 8 * 3 = 24 is reached at 32 pixels.
double SpacingAt(const EdgeField& edges, const SamplingSettings& settings, const Point& p) {
  const double grown = settings.minSpacing + settings.gradation * edges.Distance(p.x, p.y);
  return std::min(grown, settings.minSpacing * settings.flatSpacingRatio);
}

std::vector<Point> SamplePoints(const Picture& picture, const EdgeField& edges,
                                const SamplingSettings& settings) {
  struct Candidate {
    Point p;
    bool isCorner;
    float rank;  // sharpest corners first, then strongest changes
  };
  std::vector<Candidate> edgeCandidates;
  for (int y = 0; y < edges.Height(); ++y) {
    for (int x = 0; x < edges.Width(); ++x) {
      if (!edges.Touches(x, y) || !edges.IsEdge(x, y)) continue;
      // Corners of shapes must be vertices or the triangles cut them off.
      const bool isCorner = edges.IsCorner(x, y);
      edgeCandidates.push_back({{double(x), double(y)}, isCorner, isCorner ? edges.Cornerness(x, y) : edges.Strength(x, y)});
    }
  }
  std::stable_sort(edgeCandidates.begin(), edgeCandidates.end(),
                   [](const Candidate& a, const Candidate& b) {
                     if (a.isCorner != b.isCorner) return a.isCorner;
                     return a.rank > b.rank;
                   });

  // The scatter: one jittered candidate per half-spacing cell over the opaque area, shuffled.
  std::vector<Point> scatter;
  const double step = settings.minSpacing * 0.5;
  for (double y0 = 0; y0 < picture.Height(); y0 += step) {
    for (double x0 = 0; x0 < picture.Width(); x0 += step) {
      const Point p{x0 + step * engine::Random::Value(), y0 + step * engine::Random::Value()};
      const int px = std::min(static_cast<int>(p.x), picture.Width() - 1);
      const int py = std::min(static_cast<int>(p.y), picture.Height() - 1);
      if (picture.At(px, py).a >= 0.5f) scatter.push_back(p);
    }
  }
  std::shuffle(scatter.begin(), scatter.end(), engine::Random::Engine());

  std::vector<Point> points;
  PointGrid grid(edges.Width(), edges.Height(), settings.minSpacing / std::sqrt(2.0));
  auto offer = [&](const Point& p) {
    if (!grid.IsFree(points, p, SpacingAt(edges, settings, p))) return;
    grid.Add(p, static_cast<int>(points.size()));
    points.push_back(p);
  };
  for (const Candidate& c : edgeCandidates) offer(c.p);
  // Scatter points keep off a band along the edges: one standing close beside an edge would sit
  // inside the circle of two neighbouring edge points, and the triangulation would then cut
  // across the edge instead of following it.
  const double band = settings.edgeBand * settings.minSpacing;
  for (const Point& p : scatter) {
    if (edges.Distance(p.x, p.y) >= band) offer(p);
  }
  return points;
}

}  // namespace plenora::levelimport

#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace plenora::levelimport {

namespace {

// 6 bits a channel: one fill lands in one bucket, a gradient in many.
int Bucket(const Rgba& p) {
  auto q = [](float v) { return std::clamp(static_cast<int>(v * 63.0f + 0.5f), 0, 63); };
  return (q(p.r) << 12) | (q(p.g) << 6) | q(p.b);
}

float Distance2(const Rgba& a, const Rgba& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

bool IsOpaque(const Rgba& p) { return p.a >= 0.5f; }

// A fill needs at least this many pixels whose four neighbours are the same colour: a border
// of antialiased pixels never has them, the smallest drawn detail (an eye) does.
constexpr int kLeastInterior = 12;
// More distinct areas than this is a gradient or a photo; the most covering are enough.
constexpr int kMostFills = 64;

}  // namespace

bool IsSameFill(const Rgba& a, const Rgba& b) {
  return std::abs(a.r - b.r) <= kSameFill && std::abs(a.g - b.g) <= kSameFill && std::abs(a.b - b.b) <= kSameFill;
}

Palette::Palette(const Picture& picture, int maxColours)
    : width_(picture.Width()), labels_(static_cast<size_t>(picture.Width()) * picture.Height(), -1) {
  struct Area {
    int interior = 0;
    double r = 0, g = 0, b = 0;
  };
  std::unordered_map<int, Area> areas;
  const int w = picture.Width(), h = picture.Height();
  std::vector<int> bucket(labels_.size(), -1);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (IsOpaque(picture.At(x, y))) bucket[static_cast<size_t>(y) * w + x] = Bucket(picture.At(x, y));
    }
  }
  for (int y = 1; y + 1 < h; ++y) {
    for (int x = 1; x + 1 < w; ++x) {
      const size_t i = static_cast<size_t>(y) * w + x;
      const int b = bucket[i];
      if (b < 0 || bucket[i - 1] != b || bucket[i + 1] != b || bucket[i - w] != b || bucket[i + w] != b) continue;
      Area& area = areas[b];
      const Rgba& p = picture.At(x, y);
      ++area.interior;
      area.r += p.r;
      area.g += p.g;
      area.b += p.b;
    }
  }
  std::vector<std::pair<int, int>> ranked;  // interior, bucket
  for (const auto& [b, area] : areas) {
    if (area.interior >= kLeastInterior) ranked.emplace_back(area.interior, b);
  }
  std::sort(ranked.begin(), ranked.end(), std::greater<>());
  const int keep = std::min<int>(ranked.size(), maxColours > 0 ? std::min(maxColours, kMostFills) : kMostFills);
  for (int i = 0; i < keep; ++i) {
    const Area& area = areas[ranked[i].second];
    fills_.push_back({static_cast<float>(area.r / area.interior), static_cast<float>(area.g / area.interior),
                      static_cast<float>(area.b / area.interior), 1.0f});
  }
  if (fills_.empty()) return;
  // Pixels of one bucket share their nearest fill closely enough; this keeps labelling linear.
  std::unordered_map<int, int> nearestOfBucket;
  for (size_t i = 0; i < labels_.size(); ++i) {
    if (bucket[i] < 0) continue;
    auto [it, inserted] = nearestOfBucket.emplace(bucket[i], 0);
    if (inserted) it->second = Nearest(picture.At(static_cast<int>(i % w), static_cast<int>(i / w)));
    labels_[i] = it->second;
  }
}

int Palette::Nearest(const Rgba& colour) const {
  int best = -1;
  float bestDistance = 0;
  for (size_t i = 0; i < fills_.size(); ++i) {
    const float d = Distance2(colour, fills_[i]);
    if (best < 0 || d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace plenora::levelimport

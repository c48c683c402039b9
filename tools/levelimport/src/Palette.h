#pragma once
// The picture's own fills: the colours that cover whole areas of it. Flat art has a handful;
// the antialiased pixels along borders are mixtures of two fills and are not fills themselves.
#include <vector>

#include "Picture.h"

namespace plenora::levelimport {

class Palette {
 public:
  // Finds the fills of the opaque part and labels every pixel with its nearest fill. With
  // `maxColours` > 0 only that many of the most covering fills are kept.
  Palette(const Picture& picture, int maxColours);

  const std::vector<Rgba>& Fills() const { return fills_; }
  bool IsEmpty() const { return fills_.empty(); }
  // The fill of a pixel, -1 where the picture is transparent.
  int Label(int x, int y) const { return labels_[static_cast<size_t>(y) * width_ + x]; }
  // The fill nearest to a colour.
  int Nearest(const Rgba& colour) const;

 private:
  int width_ = 0;
  std::vector<Rgba> fills_;  // most covering first
  std::vector<int> labels_;
};

// Two colours are the same fill when no channel differs by more than this.
constexpr float kSameFill = 0.02f;
bool IsSameFill(const Rgba& a, const Rgba& b);

}  // namespace plenora::levelimport

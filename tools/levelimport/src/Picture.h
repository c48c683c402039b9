#pragma once
// A source illustration as a grid of straight-alpha RGBA pixels in 0..1, row 0 at the top.
#include <optional>
#include <string>
#include <vector>

namespace plenora::levelimport {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

class Picture {
 public:
  Picture() = default;
  Picture(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return width_ == 0 || height_ == 0; }
  const Rgba& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  Rgba& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba> pixels_;
};

// Reads an SVG (rasterised so that its longer side has `longSide` pixels) or a PNG (scaled down
// to that size when larger).
// Answers nothing and fills `error` when the file cannot be read.
std::optional<Picture> LoadPicture(const std::string& path, int longSide, std::string& error);

}  // namespace plenora::levelimport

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
  // Rasterised from a drawing (SVG) rather than read from pixels.
  bool isDrawing = false;
  const Rgba& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  Rgba& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba> pixels_;
};

// Reads an SVG (rasterised so that its longer side has `longSide` pixels) or a PNG or JPEG
// (scaled down to that size when larger), by what the file holds, whatever its name says.
// Answers nothing and fills `error` when the file cannot be read; `warnings` gets what was read
// but may not be what the designer meant (an image the SVG refers to and that cannot be loaded,
// an SVG without a size, a file whose name tells another type).
std::optional<Picture> LoadPicture(const std::string& path, int longSide, std::string& error,
                                   std::vector<std::string>* warnings = nullptr);

// A photo or a drawing saved without transparency usually stands on a plain ground: when the
// picture is opaque and nearly all of its rim is one colour, the area of that colour joined to
// the rim becomes transparent, so that the level takes the outline of what stands on it.
// Answers the share of the picture that was keyed out (0 when nothing was).
double KeyOutBackground(Picture& picture);

}  // namespace plenora::levelimport

#pragma once
// Draws a level's icon: its triangles in their colours on a transparent square.
#include <array>
#include <string>
#include <vector>

#include "Picture.h"

namespace plenora::levelimport {

struct IconTriangle {
  std::array<std::array<double, 2>, 3> corners;  // board coordinates, y up
  Rgba color;
};

// Fits the triangles' bounds into a `size` x `size` image (keeping proportions, centred) and
// writes it as PNG. Answers false and fills `error` when the file cannot be written.
bool RenderIcon(const std::vector<IconTriangle>& triangles, int size, const std::string& path,
                std::string& error);

}  // namespace plenora::levelimport

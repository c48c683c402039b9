#include "IconRenderer.h"

#include <cairo.h>

#include <algorithm>
#include <limits>

namespace plenora::levelimport {

bool RenderIcon(const std::vector<IconTriangle>& triangles, int size, const std::string& path,
                std::string& error) {
  if (size <= 0) {
    error = "icon size must be positive";
    return false;
  }
  double minX = std::numeric_limits<double>::max(), minY = minX;
  double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
  for (const auto& t : triangles) {
    for (const auto& c : t.corners) {
      minX = std::min(minX, c[0]);
      maxX = std::max(maxX, c[0]);
      minY = std::min(minY, c[1]);
      maxY = std::max(maxY, c[1]);
    }
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  if (!triangles.empty()) {
    const double extent = std::max({maxX - minX, maxY - minY, 1e-9});
    const double scale = size / extent;
    cairo_translate(cr, size * 0.5, size * 0.5);
    cairo_scale(cr, scale, -scale);  // board y points up, image rows go down
    cairo_translate(cr, -(minX + maxX) * 0.5, -(minY + maxY) * 0.5);
    // First every triangle with an outline of its colour wider than half a pixel's diagonal,
    // which closes the seams antialiasing leaves between triangles; then the plain fills on top,
    // so that colour borders stay where they are.
    const double seam = 1.5 / scale;
    cairo_set_line_width(cr, seam);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const bool outlined : {true, false}) {
      for (const auto& t : triangles) {
        cairo_move_to(cr, t.corners[0][0], t.corners[0][1]);
        cairo_line_to(cr, t.corners[1][0], t.corners[1][1]);
        cairo_line_to(cr, t.corners[2][0], t.corners[2][1]);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, t.color.r, t.color.g, t.color.b, t.color.a);
        if (outlined) {
          cairo_fill_preserve(cr);
          cairo_stroke(cr);
        } else {
          cairo_fill(cr);
        }
      }
    }
  }
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = "cannot write icon " + path + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace plenora::levelimport

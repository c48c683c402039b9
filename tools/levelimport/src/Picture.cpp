/*
 * Loads an SVG or PNG file into float pixels with straight alpha. LoadPicture chooses the loader
 * by file extension, and both loaders draw or decode into a cairo surface that FromSurface
 * unpacks. An SVG is scaled up or down until its longer side is longSide, while a PNG is only ever
 * reduced. A picture without pixels counts as a failure, so callers that get a value can rely on
 * it not being empty.
 */
#include "Picture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

namespace plenora::levelimport {

// The cast widens the product, which could overflow as an int for a very large picture.
Picture::Picture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

namespace {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

bool EndsWith(const std::string& text, const std::string& suffix) {
  // Without this guard the backward comparison would run past the start of a text shorter than the
  // suffix.
  if (text.size() < suffix.size()) return false;
  return std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(),
                    [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// cairo keeps premultiplied native-endian ARGB; the sampler wants straight colours.
Picture FromSurface(cairo_surface_t* surface) {
  // Pending drawing has to reach memory before the pixels are read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    // Rows start a stride apart, which may be more than width times 4 bytes, so the offset is
    // counted in bytes. The surface must have 32-bit pixels; LoadPng repaints other formats before
    // calling this.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      // RGB24 leaves the top byte undefined, so it must not be read as alpha.
      const float a = format == CAIRO_FORMAT_RGB24 ? 1.0f : ((p >> 24) & 0xFF) / 255.0f;
      Rgba& out = picture.At(x, y);
      out.a = a;
      // Dividing by alpha undoes the premultiplication: red 64 at alpha 128 becomes 0.5. The cap
      // at 1 holds values that would otherwise land above it, and clear pixels keep their default
      // colour, since the division would be by zero.
      if (a > 0) {
        out.r = std::min(1.0f, ((p >> 16) & 0xFF) / 255.0f / a);
        out.g = std::min(1.0f, ((p >> 8) & 0xFF) / 255.0f / a);
        out.b = std::min(1.0f, (p & 0xFF) / 255.0f / a);
      }
    }
  }
  return picture;
}

std::optional<Picture> LoadSvg(const std::string& path, int longSide, std::string& error) {
  GError* gerror = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &gerror);
  if (!handle) {
    error = "cannot read SVG " + path + ": " + (gerror ? gerror->message : "unknown error");
    if (gerror) g_error_free(gerror);
    return std::nullopt;
  }
  gdouble w = 0, h = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
    // No width/height in the file: the view box gives the proportions.
    RsvgRectangle ink{}, logical{};
    // The viewport's size hardly matters, because the result is rescaled to longSide below and
    // only the proportions survive. If this call fails too, the size test that follows reports it.
    const RsvgRectangle viewport{0, 0, 1000, 1000};
    if (rsvg_handle_get_geometry_for_layer(handle, nullptr, &viewport, &ink, &logical, nullptr)) {
      w = logical.width;
      h = logical.height;
    }
  }
  if (w <= 0 || h <= 0) {
    g_object_unref(handle);
    error = "SVG " + path + " has no size";
    return std::nullopt;
  }
  // A 200 x 100 drawing with longSide 1024 gets scale 5.12 and becomes 1024 x 512. The lower bound
  // of 1 keeps a very thin drawing from rounding to no pixels at all.
  const double scale = longSide / std::max(w, h);
  const int width = std::max(1, static_cast<int>(std::lround(w * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(h * scale)));
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  cairo_t* cr = cairo_create(surface.get());
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  const bool rendered = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
  // The context and the handle are released before the result is looked at, so the failing and the
  // successful way out share the clean-up.
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!rendered) {
    error = "cannot render SVG " + path + ": " + (gerror ? gerror->message : "unknown error");
    if (gerror) g_error_free(gerror);
    return std::nullopt;
  }
  return FromSurface(surface.get());
}

std::optional<Picture> LoadPng(const std::string& path, int longSide, std::string& error) {
  Surface surface(cairo_image_surface_create_from_png(path.c_str()));
  // cairo answers a failed read with a surface in an error state, not with null, so the status has
  // to be asked.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    error = "cannot read PNG " + path + ": " +
            cairo_status_to_string(cairo_surface_status(surface.get()));
    return std::nullopt;
  }
  const int w = cairo_image_surface_get_width(surface.get());
  const int h = cairo_image_surface_get_height(surface.get());
  // LoadPicture turns this empty picture into an error.
  if (w <= 0 || h <= 0) return Picture();
  // Large photos are scaled down to the working size; grey and palette files are painted onto
  // ARGB on the way.
  const double scale = std::min(1.0, static_cast<double>(longSide) / std::max(w, h));
  const cairo_format_t format = cairo_image_surface_get_format(surface.get());
  if (scale == 1.0 && (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24)) {
    return FromSurface(surface.get());
  }
  const int width = std::max(1, static_cast<int>(std::lround(w * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(h * scale)));
  Surface argb(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  cairo_t* cr = cairo_create(argb.get());
  // The factors come from the rounded size, one for each axis, so that the image fills the target
  // exactly. For 1000 x 333 reduced to 100 x 33 the vertical factor is 33/333, not 0.1. The scale
  // must be set before the source, whose placement is fixed by the transformation in force at that
  // moment.
  cairo_scale(cr, static_cast<double>(width) / w, static_cast<double>(height) / h);
  cairo_set_source_surface(cr, surface.get(), 0, 0);
  // The filter belongs to the pattern that the line above created, so it can only be set after it.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_destroy(cr);
  return FromSurface(argb.get());
}

}  // namespace

std::optional<Picture> LoadPicture(const std::string& path, int longSide, std::string& error) {
  std::optional<Picture> picture;
  if (EndsWith(path, ".svg")) {
    picture = LoadSvg(path, longSide, error);
  } else if (EndsWith(path, ".png")) {
    picture = LoadPng(path, longSide, error);
  } else {
    error = "unknown picture type (expected .svg or .png): " + path;
  }
  if (picture && picture->IsEmpty()) {
    error = "picture " + path + " is empty";
    picture.reset();
  }
  return picture;
}

}  // namespace plenora::levelimport

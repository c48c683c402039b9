/*
 * Loads an SVG, PNG or JPEG as a raster of straight, not premultiplied, colours, and can make a
 * plain ground transparent. LoadPicture picks the loader by the file's first bytes; its name only
 * leads to a warning when it disagrees. The loaders end in a cairo surface of the working size,
 * which FromSurface turns into a Picture. KeyOutBackground is a separate step for the caller, and
 * changes the picture it is given. Failures come back as an empty optional with `error` filled,
 * while lesser problems go to the optional `warnings` list.
 */
#include "Picture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

namespace plenora::levelimport {

// The width is widened before the multiplication, so the pixel count is not computed in int.
Picture::Picture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

namespace {

// Lets the loaders return early on an error without releasing the surface by hand.
struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

bool EndsWith(const std::string& text, const std::string& suffix) {
  if (text.size() < suffix.size()) return false;
  // Compares from the last character backwards and ignores case, so "CAT.PNG" ends with ".png".
  // The length test above keeps the walk from running past the start of the text.
  return std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(),
                    [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// cairo keeps premultiplied native-endian ARGB; the sampler wants straight colours.
Picture FromSurface(cairo_surface_t* surface) {
  // Drawing may still be pending inside cairo; its pixels may be read directly only after a flush.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    // The stride is in bytes and may be more than four times the width, so rows are found through
    // it and not by counting pixels.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      // The top byte of an RGB24 pixel is unused and may hold anything, so it must not be read as
      // alpha.
      const float a = format == CAIRO_FORMAT_RGB24 ? 1.0f : ((p >> 24) & 0xFF) / 255.0f;
      Rgba& out = picture.At(x, y);
      out.a = a;
      // Divides the alpha back out: a stored red of 64 under an alpha of 128 is 0.251 / 0.502, so
      // 0.5. Rounding in the stored bytes can push the quotient above 1, hence the clamp. Fully
      // transparent pixels are skipped, as there is nothing to divide by.
      if (a > 0) {
        out.r = std::min(1.0f, ((p >> 16) & 0xFF) / 255.0f / a);
        out.g = std::min(1.0f, ((p >> 8) & 0xFF) / 255.0f / a);
        out.b = std::min(1.0f, (p & 0xFF) / 255.0f / a);
      }
    }
  }
  return picture;
}

// Pictures larger than this would need gigabytes as pixels; the working raster is far smaller.
constexpr long long kMostPixels = 100'000'000;

enum class Kind { Svg, Png, Jpeg, Unknown };

// The binary signatures must stand at the very start, and a head shorter than a signature does not
// match it. The SVG tag is searched for anywhere in the head, because an XML declaration or
// comments may come before it.
Kind KindOf(const std::string& head) {
  auto starts = [&](std::string_view magic) { return head.compare(0, magic.size(), magic) == 0; };
  if (starts("\x89PNG\r\n\x1a\n")) return Kind::Png;
  if (starts("\xff\xd8\xff")) return Kind::Jpeg;
  if (head.find("<svg") != std::string::npos) return Kind::Svg;
  return Kind::Unknown;
}

const char* NameOf(Kind kind) {
  switch (kind) {
    case Kind::Svg: return "SVG";
    case Kind::Png: return "PNG";
    case Kind::Jpeg: return "JPEG";
    default: return "unknown";
  }
}

// Callers that want no warnings pass null, so the loaders need not test for it.
void Warn(std::vector<std::string>* warnings, const std::string& text) {
  if (warnings) warnings->push_back(text);
}

// Images an SVG refers to that are not in the file itself and cannot be found beside it.
std::vector<std::string> MissingReferences(const std::string& path, const std::string& text) {
  std::vector<std::string> missing;
  // Captures the quoted target: href="photo.png" gives photo.png. A target that starts with #
  // points inside the document and does not match, nor does an empty one.
  static const std::regex kHref(R"((?:xlink:)?href\s*=\s*["']([^"'#][^"']*)["'])");
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kHref); it != std::sregex_iterator(); ++it) {
    std::string target = (*it)[1].str();
    // Embedded data needs no file, and web addresses cannot be looked for on disk, so neither is
    // reported.
    if (target.rfind("data:", 0) == 0 || target.rfind("http:", 0) == 0 || target.rfind("https:", 0) == 0) continue;
    if (target.rfind("file://", 0) == 0) target = target.substr(7);
    // Relative targets count from the folder of the SVG, not from the current directory of the
    // tool.
    const std::filesystem::path file = std::filesystem::path(target).is_absolute() ? std::filesystem::path(target) : folder / target;
    if (!std::filesystem::exists(file)) missing.push_back(target);
  }
  return missing;
}

std::optional<Picture> LoadSvg(const std::string& path, const std::string& text, int longSide,
                               std::string& error, std::vector<std::string>* warnings) {
  // Missing images do not stop the load, as the rest may still draw. The list is used again below
  // to explain a drawing that turns out to have no size.
  const std::vector<std::string> missing = MissingReferences(path, text);
  for (const std::string& target : missing) {
    Warn(warnings, "SVG " + path + " refers to the image " + target + ", which cannot be loaded");
  }
  GError* gerror = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &gerror);
  if (!handle) {
    error = "cannot read SVG " + path + ": " + (gerror ? gerror->message : "unknown error");
    if (gerror) g_error_free(gerror);
    return std::nullopt;
  }
  gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
  RsvgLength width{}, height{};
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
  gdouble w = 0, h = 0;
  double unit = 1;  // user units per raster pixel before scaling
  RsvgRectangle ink{}, logical{};
  // The size is sought in three steps: in pixels from the document, then from its view box, then
  // from what it draws. The first fails for a width such as 100%, which has no pixel size of its
  // own.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
      w = viewBox.width;
      h = viewBox.height;
    } else if (rsvg_handle_get_geometry_for_element(handle, nullptr, &ink, &logical, nullptr) &&
               ink.width > 0 && ink.height > 0) {
      // No size at all: what it draws, from the origin, gives the size.
      w = ink.x + ink.width;
      // With ink starting at 10 and 90 high the height is 100, so the empty space between the
      // origin and the drawing is kept.
      h = ink.y + ink.height;
      // From here on 0 serves as a mark that the size came from the ink; the rendering below tests
      // for it.
      unit = 0;
      Warn(warnings, "SVG " + path + " has no width, height or viewBox: sized by what it draws (" +
                         std::to_string(std::lround(w)) + " x " + std::to_string(std::lround(h)) +
                         " units); give it a viewBox");
    }
  }
  if (w <= 0 || h <= 0) {
    g_object_unref(handle);
    error = "SVG " + path + (missing.empty() ? " draws nothing and has no size (no width, height or viewBox)"
                                             : " draws nothing: its image " + missing.front() + " cannot be loaded");
    return std::nullopt;
  }
  // Scales up as well as down, since vectors lose nothing: 200 x 100 with a long side of 1024
  // gives a factor of 5.12 and 1024 x 512 pixels. The lower limit of 1 keeps a very thin drawing
  // from rounding to no pixels.
  const double scale = longSide / std::max(w, h);
  const int pixelsWide = std::max(1, static_cast<int>(std::lround(w * scale)));
  const int pixelsHigh = std::max(1, static_cast<int>(std::lround(h * scale)));
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsWide, pixelsHigh));
  cairo_t* cr = cairo_create(surface.get());
  RsvgRectangle viewport{0, 0, static_cast<double>(pixelsWide), static_cast<double>(pixelsHigh)};
  if (unit == 0) {
    // Without a view box the document does not scale to its viewport; the context does.
    cairo_scale(cr, scale, scale);
    // The viewport is in the document's own units here, because the context already turns them
    // into pixels; pixel sizes would apply the scale twice.
    viewport = {0, 0, w, h};
  }
  const bool rendered = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
  // Context and handle are released before the result is tested, so both ways out are covered. The
  // surface lives on for FromSurface.
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!rendered) {
    error = "cannot render SVG " + path + ": " + (gerror ? gerror->message : "unknown error");
    if (gerror) g_error_free(gerror);
    return std::nullopt;
  }
  return FromSurface(surface.get());
}

// Scales a decoded raster down to the working size; grey and palette files are painted onto
// ARGB on the way.
Picture Scaled(cairo_surface_t* surface, int longSide) {
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  // A raster is never enlarged: 3000 x 1500 at 1024 becomes 1024 x 512, while 500 x 300 keeps its
  // size.
  const double scale = std::min(1.0, static_cast<double>(longSide) / std::max(w, h));
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  // FromSurface reads 32-bit pixels, so the shortcut is open to these two formats only; others are
  // repainted even at their own size.
  if (scale == 1.0 && (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24)) return FromSurface(surface);
  const int width = std::max(1, static_cast<int>(std::lround(w * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(h * scale)));
  Surface argb(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  cairo_t* cr = cairo_create(argb.get());
  // Each axis has its own factor because the sizes were rounded: 3000 x 1001 becomes 1024 x 342,
  // and 342 / 1001 differs slightly from 1024 / 3000. The image then spans the new surface
  // exactly.
  cairo_scale(cr, static_cast<double>(width) / w, static_cast<double>(height) / h);
  cairo_set_source_surface(cr, surface, 0, 0);
  // The filter belongs to the current source pattern, so it must be set after the source and
  // before painting.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_destroy(cr);
  return FromSurface(argb.get());
}

// Dividing the limit by the height avoids the overflow: for 20000 x 10000 the quotient is 10000,
// and the width exceeds it. Exactly 10000 x 10000 still passes. Sizes of zero or less pass as
// well, which keeps the division away from zero and leaves them to the code that follows.
bool FitsInMemory(const std::string& path, const char* kind, long long w, long long h, std::string& error) {
  // The sizes come from the file's header: w * h itself could overflow.
  if (w <= 0 || h <= 0 || w <= kMostPixels / h) return true;
  error = std::string(kind) + " " + path + " is " + std::to_string(w) + " x " + std::to_string(h) +
          " pixels, too large to read (at most " + std::to_string(kMostPixels / 1'000'000) +
          " million pixels): scale it down first";
  return false;
}

std::optional<Picture> LoadPng(const std::string& path, const std::string& head, int longSide, std::string& error) {
  // The size is in the header (IHDR, big-endian, bytes 16..23): a huge file is refused before it
  // is decoded, with its size, instead of an "out of memory" from the decoder.
  if (head.size() >= 24) {
    // Joins four bytes with the highest first, so 0, 0, 4, 0 is 1024. The casts to unsigned char
    // stop bytes above 127 from becoming negative, and the first is widened so that its shift
    // cannot reach a sign bit.
    auto word = [&](size_t at) {
      return (static_cast<long long>(static_cast<unsigned char>(head[at])) << 24) |
             (static_cast<unsigned char>(head[at + 1]) << 16) | (static_cast<unsigned char>(head[at + 2]) << 8) |
             static_cast<unsigned char>(head[at + 3]);
    };
    if (!FitsInMemory(path, "PNG", word(16), word(20), error)) return std::nullopt;
  }
  Surface surface(cairo_image_surface_create_from_png(path.c_str()));
  // On failure cairo returns a surface in an error state and not null, so the status has to be
  // asked.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    error = "cannot read PNG " + path + ": " + cairo_status_to_string(cairo_surface_status(surface.get()));
    return std::nullopt;
  }
  // Scaled divides by the sizes, so an image without pixels must not reach it. LoadPicture tests
  // the result with IsEmpty.
  if (cairo_image_surface_get_width(surface.get()) <= 0 || cairo_image_surface_get_height(surface.get()) <= 0) {
    return Picture();
  }
  return Scaled(surface.get(), longSide);
}

std::optional<Picture> LoadJpeg(const std::string& path, int longSide, std::string& error) {
  int w = 0, h = 0;
  // Reads the size without decoding the pixels, so a huge file can be refused before memory is
  // taken for it.
  if (!gdk_pixbuf_get_file_info(path.c_str(), &w, &h)) {
    error = "cannot read JPEG " + path;
    return std::nullopt;
  }
  if (!FitsInMemory(path, "JPEG", w, h, error)) return std::nullopt;
  GError* gerror = nullptr;
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path.c_str(), &gerror);
  if (!pixbuf) {
    error = "cannot read JPEG " + path + ": " + (gerror ? gerror->message : "unknown error");
    if (gerror) g_error_free(gerror);
    return std::nullopt;
  }
  // Rows may be padded and pixels may have three or four bytes, so both steps come from the
  // pixbuf.
  const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* data = gdk_pixbuf_read_pixels(pixbuf);
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
  unsigned char* out = cairo_image_surface_get_data(surface.get());
  const int outStride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const guchar* p = data + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * channels;
      // Packs red, green and blue below a full top byte: 255, 128, 0 becomes 0xFFFF8000. Without
      // alpha there is nothing to premultiply.
      reinterpret_cast<uint32_t*>(out + static_cast<size_t>(y) * outStride)[x] = 0xFF000000u | (p[0] << 16) | (p[1] << 8) | p[2];
    }
  }
  // Tells cairo that the pixels were changed behind its back, before Scaled uses the surface as a
  // source. The pixbuf owns `data`, so it is released only after the copy.
  cairo_surface_mark_dirty(surface.get());
  g_object_unref(pixbuf);
  return Scaled(surface.get(), longSide);
}

}  // namespace

std::optional<Picture> LoadPicture(const std::string& path, int longSide, std::string& error,
                                   std::vector<std::string>* warnings) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open picture " + path;
    return std::nullopt;
  }
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // A file shorter than the buffer would otherwise leave trailing zero characters, which would end
  // up in the SVG text and in the PNG length test.
  head.resize(static_cast<size_t>(in.gcount()));
  const Kind kind = KindOf(head);
  const Kind named = EndsWith(path, ".svg")                                  ? Kind::Svg
                     : EndsWith(path, ".png")                                ? Kind::Png
                     : EndsWith(path, ".jpg") || EndsWith(path, ".jpeg")     ? Kind::Jpeg
                                                                             : Kind::Unknown;
  if (kind == Kind::Unknown) {
    error = "picture " + path + " is not an SVG, PNG or JPEG file";
    return std::nullopt;
  }
  if (named != kind) {
    Warn(warnings, path + " holds " + NameOf(kind) + ", not what its name says; read as " + NameOf(kind));
  }
  std::optional<Picture> picture;
  if (kind == Kind::Svg) {
    std::ostringstream text;
    // Reading goes on where the head stopped, so the two parts make up the whole text. For a short
    // file nothing is left to add, and the head alone is the text.
    text << head << in.rdbuf();
    picture = LoadSvg(path, text.str(), longSide, error, warnings);
    // Tells ImportPicture not to key out the ground: what a drawing paints is kept.
    if (picture) picture->isDrawing = true;
  } else if (kind == Kind::Png) {
    picture = LoadPng(path, head, longSide, error);
  } else {
    picture = LoadJpeg(path, longSide, error);
  }
  if (picture && picture->IsEmpty()) {
    error = "picture " + path + " is empty";
    picture.reset();
  }
  return picture;
}

// Clears the ground by a flood from the rim and answers the share of pixels cleared, or 0 with the
// picture untouched. Ground colour enclosed by an object is not reached and stays opaque.
double KeyOutBackground(Picture& picture) {
  const int w = picture.Width(), h = picture.Height();
  if (w < 3 || h < 3) return 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // One pixel that is not opaque is enough to stop: an alpha byte of 252 is 0.988 and counts,
      // 253 is 0.992 and does not.
      if (picture.At(x, y).a < 0.99f) return 0;  // it has an outline of its own
    }
  }
  // The ground: the mean of the rim, when nearly all of the rim is close to it.
  constexpr float kSameGround = 0.08f;  // per channel; leaves room for a photo's noise
  constexpr double kRimShare = 0.9;
  std::vector<std::pair<int, int>> rim;
  for (int x = 0; x < w; ++x) rim.insert(rim.end(), {{x, 0}, {x, h - 1}});
  // Leaves out the first and last rows, which the loop above took, so corners count once: a 4 x 3
  // picture has 8 + 2 = 10 rim pixels.
  for (int y = 1; y + 1 < h; ++y) rim.insert(rim.end(), {{0, y}, {w - 1, y}});
  // The median of each channel resists the objects that touch the rim.
  std::array<std::vector<float>, 3> channels;
  for (const auto& [x, y] : rim) {
    const Rgba& p = picture.At(x, y);
    channels[0].push_back(p.r);
    channels[1].push_back(p.g);
    channels[2].push_back(p.b);
  }
  std::array<float, 3> ground{};
  for (int c = 0; c < 3; ++c) {
    auto& v = channels[c];
    // Only the middle element has to be in its sorted place, which is cheaper than a full sort.
    // With 10 values it is the sixth smallest.
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    ground[c] = v[v.size() / 2];
  }
  auto isGround = [&](const Rgba& p) {
    return std::abs(p.r - ground[0]) <= kSameGround && std::abs(p.g - ground[1]) <= kSameGround &&
           std::abs(p.b - ground[2]) <= kSameGround;
  };
  size_t onGround = 0;
  for (const auto& [x, y] : rim) onGround += isGround(picture.At(x, y));
  // A 1024 x 1024 picture has 4092 rim pixels, so at least 3683 of them must match the ground.
  if (onGround < rim.size() * kRimShare) return 0;
  std::vector<char> seen(static_cast<size_t>(w) * h, 0);
  std::vector<std::pair<int, int>> stack;
  // The flood starts from the whole matching rim and not from one corner, because an object that
  // touches the edges can cut the ground into separate parts.
  for (const auto& [x, y] : rim) {
    if (isGround(picture.At(x, y))) {
      seen[static_cast<size_t>(y) * w + x] = 1;
      stack.emplace_back(x, y);
    }
  }
  size_t cleared = 0;
  while (!stack.empty()) {
    const auto [x, y] = stack.back();
    stack.pop_back();
    picture.At(x, y).a = 0;
    ++cleared;
    // Only the four direct neighbours are followed, so the flood does not slip through an outline
    // whose pixels touch diagonally.
    for (const auto& [nx, ny] : {std::pair{x + 1, y}, std::pair{x - 1, y}, std::pair{x, y + 1}, std::pair{x, y - 1}}) {
      if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
      char& mark = seen[static_cast<size_t>(ny) * w + nx];
      if (!mark && isGround(picture.At(nx, ny))) {
        // Marked when pushed and not when popped; otherwise a pixel could be stacked by several
        // neighbours and counted more than once in `cleared`.
        mark = 1;
        stack.emplace_back(nx, ny);
      }
    }
  }
  return static_cast<double>(cleared) / (static_cast<double>(w) * h);
}

}  // namespace plenora::levelimport

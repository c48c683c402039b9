/*
 * Draws PNG sheets of finished levels with cairo and works out the figures printed on them.
 * ReportOf gathers the counts and a play time estimate, and WritePreview lays out the source, the
 * whole triangulation, those figures and one tile per segment. WriteContactSheet puts many levels
 * on one sheet. Both sheets draw triangles through a View, which maps board units to sheet pixels,
 * and end in Save, which writes and frees the surface.
 */
#include "Sheets.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "Framing.h"

namespace plenora::levelimport {

namespace {

// A player draws a line in about two seconds, and the board takes a moment to frame a segment.
constexpr double kSecondsPerLine = 2.0;
constexpr double kSecondsPerSegment = 1.5;

// Preview tiles are square with a title strip above, so a row is 360 + 28 = 388 pixels high. The
// contact sheet has its own cell size but the same strip.
constexpr int kTile = 360;
constexpr int kTitle = 28;

// Board y points up and sheet y down, so code that uses a view has to flip y.
struct View {
  double cx = 0, cy = 0;  // board point at the tile's centre
  double scale = 1;       // pixels per board unit
  double x = 0, y = 0;    // tile's top left on the sheet
  double size = kTile;
};

// With no current point, cairo_line_to acts as a move, so the first call after cairo_new_path
// starts the outline. In a 360 tile at (0, 28), centred on the board's origin at scale 100, point
// (1, 1) lands on (280, 108).
void Move(cairo_t* cr, const View& v, Vector2 p) {
  cairo_line_to(cr, v.x + v.size / 2 + (p.x - v.cx) * v.scale, v.y + v.size / 2 - (p.y - v.cy) * v.scale);
}

// The view that fits the whole picture into a tile.
View Whole(const PuzzlePreset& preset, double x, double y, double size) {
  // x and y are used as the centre, z and w as the full width and height. The longer side takes
  // 95% of the tile: 19 units in a 360 tile give 342 / 19 = 18 pixels per unit. The tiny lower
  // limit avoids dividing by zero.
  const Vector4& b = preset.totalBounds;
  return {b.x, b.y, size * 0.95 / std::max({b.z, b.w, 1e-6f}), x, y, size};
}

// A negative onlySegment draws all triangles solid; otherwise the other segments are faded. The
// clip keeps triangles that reach past the view out of neighbouring tiles, and the restore lifts
// it again.
void DrawTriangles(cairo_t* cr, const PuzzlePreset& preset, const View& v, int onlySegment) {
  cairo_save(cr);
  cairo_rectangle(cr, v.x, v.y, v.size, v.size);
  cairo_clip(cr);
  cairo_set_line_width(cr, 0.8);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const PuzzlePresetTriangle& t : preset.triangles) {
    cairo_new_path(cr);
    for (int index : {t.A.index, t.B.index, t.C.index}) Move(cr, v, preset.vertices[static_cast<size_t>(index)].position);
    cairo_close_path(cr);
    const bool faded = onlySegment >= 0 && t.segmentIndex != onlySegment;
    const double fade = faded ? 0.25 : 1.0;
    cairo_set_source_rgba(cr, t.color.r, t.color.g, t.color.b, fade);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);  // closes the antialiasing seams
  }
  cairo_restore(cr);
}

// y is the baseline of the text, not its top.
void Text(cairo_t* cr, double x, double y, double size, const std::string& text) {
  cairo_set_source_rgb(cr, 0.17, 0.19, 0.24);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

// Takes over the surface and destroys it on success and failure alike. Cairo objects remember
// their first error, so a sheet surface that could not be created is reported here too; error is
// set only on failure.
bool Save(cairo_surface_t* surface, const std::string& path, std::string& error) {
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status == CAIRO_STATUS_SUCCESS) return true;
  error = "cannot write " + path + ": " + cairo_status_to_string(status);
  return false;
}

}  // namespace

LevelReport ReportOf(const PuzzlePreset& preset) {
  LevelReport report;
  report.triangles = static_cast<int>(preset.triangles.size());
  report.vertices = static_cast<int>(preset.vertices.size());
  report.segments = preset.SegmentsCount();
  for (const PuzzlePresetVertex& v : preset.vertices) {
    const int degree = v.TotalRequiredConnectionsCount();
    report.lines += degree;
    // The index is the degree itself, so a first vertex of degree 5 needs six entries.
    if (degree >= static_cast<int>(report.degrees.size())) report.degrees.resize(static_cast<size_t>(degree) + 1);
    ++report.degrees[static_cast<size_t>(degree)];
  }
  // The sum meets a line at both of its ends. The halving has to come before the minutes, which
  // use the line count.
  report.lines /= 2;
  report.overlaps = static_cast<int>(FramingOverlaps(preset).size());
  // 200 lines in 10 segments make 400 + 15 seconds, about 6.9 minutes.
  report.minutes = (report.lines * kSecondsPerLine + report.segments * kSecondsPerSegment) / 60;
  return report;
}

bool WritePreview(const Picture& source, const PuzzlePreset& preset, const std::string& title,
                  const std::string& path, std::string& error) {
  const LevelReport report = ReportOf(preset);
  const int columns = 3;
  // Rounds up: 7 segments take 3 rows, and the row for source, triangulation and figures makes 4,
  // or 1552 pixels.
  const int segmentRows = (report.segments + columns - 1) / columns;
  const int width = columns * kTile, height = (1 + segmentRows) * (kTile + kTitle);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.953, 0.949, 0.937);
  cairo_paint(cr);

  // The source as it was read, fitted into the first tile.
  if (!source.IsEmpty()) {
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, source.Width(), source.Height());
    unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    for (int y = 0; y < source.Height(); ++y) {
      // Rows are found by the stride in bytes, since cairo may pad them.
      auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
      for (int x = 0; x < source.Width(); ++x) {
        const Rgba& p = source.At(x, y);
        // cairo keeps premultiplied colours.
        auto channel = [&](float c) { return static_cast<uint32_t>(std::lround(std::clamp(c * p.a, 0.0f, 1.0f) * 255)); };
        // channel(1) yields the alpha itself. Pure red at alpha 0.5 is stored as alpha 128, red
        // 128.
        row[x] = channel(1) << 24 | channel(p.r) << 16 | channel(p.g) << 8 | channel(p.b);
      }
    }
    // Cairo has to be told that the pixels were written behind its back.
    cairo_surface_mark_dirty(picture);
    // A 1000 x 500 source is scaled by 0.342 to 342 x 171 and offset by 9 and 94.5 inside its
    // tile. Small sources are enlarged the same way.
    const double fit = kTile * 0.95 / std::max(source.Width(), source.Height());
    cairo_save(cr);
    cairo_translate(cr, (kTile - source.Width() * fit) / 2, kTitle + (kTile - source.Height() * fit) / 2);
    cairo_scale(cr, fit, fit);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(picture);
  }
  Text(cr, 8, 20, 16, "source: " + title);
  Text(cr, kTile + 8, 20, 16, "triangulated");
  DrawTriangles(cr, preset, Whole(preset, kTile, kTitle, kTile), -1);

  char line[160];
  double y = kTitle + 24;
  auto say = [&](const std::string& text) {
    Text(cr, 2 * kTile + 12, y, 15, text);
    y += 22;
  };
  say(std::to_string(report.triangles) + " triangles, " + std::to_string(report.vertices) + " vertices");
  say(std::to_string(report.lines) + " lines, " + std::to_string(report.segments) + " segments");
  std::snprintf(line, sizeof line, "maxZoom %.1f", preset.maxZoom);
  say(line);
  // Rounded to whole minutes, but at least 1.
  std::snprintf(line, sizeof line, "play time about %.0f min", std::max(1.0, std::round(report.minutes)));
  say(line);
  say(report.overlaps == 0 ? "no markers overlap where framed"
                           : std::to_string(report.overlaps) + " marker pairs overlap where framed");
  say("lines at a vertex: vertices");
  for (size_t d = 0; d < report.degrees.size(); ++d) {
    if (report.degrees[d] > 0) say("  " + std::to_string(d) + ": " + std::to_string(report.degrees[d]));
  }

  // Each segment as the board frames it: a tile is the board's width at that zoom.
  const auto overlaps = FramingOverlaps(preset);
  for (int s = 0; s < report.segments; ++s) {
    // Row 0 is taken by the overview tiles, so s = 4 goes to column 1 of row 2, at x = 360 and top
    // = 776.
    const double x = (s % columns) * kTile, top = (1 + s / columns) * (kTile + kTitle);
    const Vector4& b = preset.segmentsBounds[static_cast<size_t>(s)];
    const double zoom = FramingZoom(preset, s);
    // At zoom 1 the tile spans 2 board units, at zoom 2 just one.
    View view{b.x, b.y, kTile * zoom / 2, x, top + kTitle, kTile};
    std::snprintf(line, sizeof line, "segment %d, zoom %.2f", s + 1, zoom);
    Text(cr, x + 8, top + 20, 15, line);
    DrawTriangles(cr, preset, view, s);
    // Both vertices of an overlapping pair are marked, but only in the segment where they collide.
    std::set<int> crowded;
    for (const MarkerOverlap& o : overlaps) {
      if (o.segment == s) crowded.insert({o.a, o.b});
    }
    // Markers keep their size on screen: radius 30 of the board's 1040 canvas units.
    const double radius = kMarkerRadius * kTile / (2 * kBoardHalfSize);
    cairo_save(cr);
    cairo_rectangle(cr, view.x, view.y, view.size, view.size);
    cairo_clip(cr);
    for (const PuzzlePresetVertex& v : preset.vertices) {
      // Only vertices with lines to draw in this segment get a marker; a vertex's list may be
      // shorter than the number of segments.
      if (s >= static_cast<int>(v.requiredConnections.size()) || v.requiredConnections[s].list.empty()) continue;
      cairo_new_path(cr);
      const double px = view.x + view.size / 2 + (v.position.x - view.cx) * view.scale;
      const double py = view.y + view.size / 2 - (v.position.y - view.cy) * view.scale;
      cairo_arc(cr, px, py, radius, 0, 2 * M_PI);
      const bool bad = crowded.contains(v.index);
      // Crowded markers are red, the others white; both let the triangles show through a little.
      cairo_set_source_rgba(cr, bad ? 0.89 : 1, bad ? 0.33 : 1, bad ? 0.31 : 1, 0.85);
      cairo_fill_preserve(cr);
      cairo_set_source_rgb(cr, 0.22, 0.24, 0.29);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
  // The context holds a reference to the surface, so it goes first and Save can really free the
  // surface.
  cairo_destroy(cr);
  return Save(surface, path, error);
}

bool WriteContactSheet(const std::vector<std::pair<std::string, PuzzlePreset>>& levels, const std::string& path,
                       std::string& error) {
  // Without levels there would be no columns, and the row count would divide by zero.
  if (levels.empty()) {
    error = "no levels for the contact sheet";
    return false;
  }
  constexpr int kCell = 220;
  // Nearly square: 5 levels give 3 columns and 2 rows.
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(levels.size()))));
  const int rows = static_cast<int>((levels.size() + columns - 1) / columns);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * kCell, rows * (kCell + kTitle));
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.953, 0.949, 0.937);
  cairo_paint(cr);
  for (size_t i = 0; i < levels.size(); ++i) {
    const double x = (i % columns) * kCell, y = (i / columns) * (kCell + kTitle);
    const auto& [name, preset] = levels[i];
    Text(cr, x + 6, y + 19, 14, name + " (" + std::to_string(preset.triangles.size()) + ")");
    // A level without triangles keeps its cell, with the title alone.
    if (!preset.triangles.empty()) DrawTriangles(cr, preset, Whole(preset, x, y + kTitle, kCell), -1);
  }
  cairo_destroy(cr);
  return Save(surface, path, error);
}

// Call this only when no cairo object is alive any more. Cairo's cached fonts hold fontconfig
// objects, so its caches must be dropped before fontconfig shuts down.
void ReleaseTextCaches() {
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace plenora::levelimport

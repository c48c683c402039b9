// The rank badges' icons, drawn from code like the rest of the game's pictures: flat facets lit
// from the top left. Each rank of the ranks collection gets a shape that grows with its place in
// the list (a triangle, a square, a pentagon, a hexagon, then stars with more and more points)
// in the rank's own tint, with a small white jewel in the middle.
//   plenora-rankicons assets/settings/GlobalSettings.json assets/ui/ranks
//   plenora-rankicons --check assets/settings/GlobalSettings.json assets/ui/ranks
// --check draws every icon in memory and fails when a file is missing or differs from it, so a
// new rank or a new tint cannot ship with a stale or missing icon.
#include <CLI/CLI.hpp>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "meta/ranks/UserRanksCollection.h"

namespace {

constexpr int kSize = 160;
constexpr double kPi = 3.14159265358979323846;

struct Shape {
  int points;
  double inner;  // radius of the notches between points, 0 for a plain polygon
};

// The shape of the rank at `place` in the list (0 for the first).
Shape ShapeFor(size_t place) {
  static const Shape shapes[] = {{3, 0},     {4, 0},     {5, 0},     {6, 0},     {5, 0.48},
                                 {6, 0.52},  {7, 0.52},  {8, 0.5},   {10, 0.55}, {12, 0.58}};
  return shapes[std::min(place, std::size(shapes) - 1)];
}

// The ranks as the game reads them, each with an icon name that is a plain file name and a tint.
bool ReadRanks(const std::string& path, std::vector<plenora::UserRank>& ranks, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  const auto settings = nlohmann::json::parse(in, nullptr, false);
  if (!settings.is_object() || !settings.contains("ranksCollection")) {
    error = path + ": no \"ranksCollection\" record";
    return false;
  }
  plenora::UserRanksCollection collection;
  try {
    settings["ranksCollection"].get_to(collection);
  } catch (const nlohmann::json::exception& e) {
    error = path + ": the ranks collection is unreadable (" + std::string(e.what()) + ")";
    return false;
  }
  for (const auto& rank : collection.ranks) {
    if (rank.iconName.empty() || rank.iconName.find_first_of("/\\.") != std::string::npos) {
      error = path + ": the icon name \"" + rank.iconName + "\" of \"" + rank.name + "\" is not a plain file name";
      return false;
    }
    if (rank.iconTint.a <= 0) {
      error = path + ": \"" + rank.iconName + "\" has no \"iconTint\"";
      return false;
    }
  }
  ranks = std::move(collection.ranks);
  return true;
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

void Triangle(cairo_t* cr, double ax, double ay, double bx, double by, double cx, double cy) {
  cairo_move_to(cr, ax, ay);
  cairo_line_to(cr, bx, by);
  cairo_line_to(cr, cx, cy);
  cairo_close_path(cr);
}

// Brightness of a facet whose outward middle points at `angle` (radians, y down): light comes
// from the top left, and the two halves of every point differ a little so the edges read.
double Light(double angle, bool secondHalf) {
  const double toLight = std::cos(angle - (-3.0 * kPi / 4.0));
  return 0.86 + 0.22 * toLight + (secondHalf ? -0.07 : 0.0);
}

Surface Draw(const plenora::UserRank& rank, size_t place) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize), &cairo_surface_destroy);
  cairo_t* cr = cairo_create(surface.get());
  const Shape shape = ShapeFor(place);
  const double c = kSize * 0.5, outer = kSize * 0.46;
  // Every polygon corner or star point sits on the outer circle, the first straight up.
  std::vector<std::pair<double, double>> rim;
  const int corners = shape.inner > 0 ? shape.points * 2 : shape.points;
  for (int i = 0; i < corners; ++i) {
    const double angle = -kPi / 2 + i * 2 * kPi / corners;
    const double radius = (shape.inner > 0 && i % 2 == 1) ? outer * shape.inner : outer;
    rim.emplace_back(c + radius * std::cos(angle), c + radius * std::sin(angle));
  }
  // A triangle looks low when centred on its circle: move every shape to its box's middle.
  double top = kSize, bottom = 0;
  for (const auto& [x, y] : rim) top = std::min(top, y), bottom = std::max(bottom, y);
  const double lift = c - (top + bottom) * 0.5;
  for (auto& corner : rim) corner.second += lift;
  const double cy = c + lift;
  // Two facets per rim edge: centre to the edge's middle splits it into a lit and a shaded half.
  cairo_set_line_width(cr, 1.0);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (size_t i = 0; i < rim.size(); ++i) {
    const auto [ax, ay] = rim[i];
    const auto [bx, by] = rim[(i + 1) % rim.size()];
    const double mx = (ax + bx) * 0.5, my = (ay + by) * 0.5;
    for (const bool second : {false, true}) {
      const double sx = second ? bx : ax, sy = second ? by : ay;
      const double angle = std::atan2((sy + my) * 0.5 - cy, (sx + mx) * 0.5 - c);
      const double k = Light(angle, second);
      const plenora::engine::Color& tint = rank.iconTint;
      cairo_set_source_rgb(cr, std::min(1.0, tint.r * k), std::min(1.0, tint.g * k), std::min(1.0, tint.b * k));
      Triangle(cr, c, cy, sx, sy, mx, my);
      cairo_fill_preserve(cr);
      cairo_stroke(cr);  // closes the hairline seams between facets
    }
  }
  // The jewel: a small diamond of four facets, white on its lit side.
  const double j = kSize * 0.09;
  const double shades[] = {1.0, 0.93, 0.84, 0.9};
  const std::pair<double, double> tips[] = {{c, cy - j}, {c + j, cy}, {c, cy + j}, {c - j, cy}};
  for (int i = 0; i < 4; ++i) {
    const double s = shades[i];
    cairo_set_source_rgb(cr, s, s, s * 0.96);
    Triangle(cr, c, cy, tips[i].first, tips[i].second, tips[(i + 1) % 4].first, tips[(i + 1) % 4].second);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface.get());
  return surface;
}

// Largest difference of any channel of any pixel, or -1 when the sizes differ.
int Difference(cairo_surface_t* a, cairo_surface_t* b) {
  if (cairo_image_surface_get_width(a) != cairo_image_surface_get_width(b) ||
      cairo_image_surface_get_height(a) != cairo_image_surface_get_height(b) ||
      cairo_image_surface_get_format(b) != CAIRO_FORMAT_ARGB32)
    return -1;
  const int width = cairo_image_surface_get_width(a), height = cairo_image_surface_get_height(a);
  int worst = 0;
  for (int y = 0; y < height; ++y) {
    const unsigned char* ra = cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a);
    const unsigned char* rb = cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b);
    for (int x = 0; x < width * 4; ++x) worst = std::max(worst, std::abs(ra[x] - rb[x]));
  }
  return worst;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws the rank badges' icons from the ranks collection."};
  std::string settingsPath, folder;
  bool check = false;
  app.add_option("settings", settingsPath, "GlobalSettings.json with the ranks collection")->required();
  app.add_option("folder", folder, "folder of the icons, <iconName>.png each")->required();
  app.add_flag("--check", check, "compare the icons in the folder with what the ranks ask for, write nothing");
  CLI11_PARSE(app, argc, argv);

  std::vector<plenora::UserRank> ranks;
  std::string error;
  if (!ReadRanks(settingsPath, ranks, error)) {
    std::fprintf(stderr, "plenora-rankicons: %s\n", error.c_str());
    return 1;
  }
  if (!check) std::filesystem::create_directories(folder);
  int stale = 0;
  for (size_t place = 0; place < ranks.size(); ++place) {
    const Surface icon = Draw(ranks[place], place);
    const std::string path = (std::filesystem::path(folder) / (ranks[place].iconName + ".png")).string();
    if (!check) {
      if (cairo_surface_write_to_png(icon.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "plenora-rankicons: %s: cannot be written\n", path.c_str());
        return 1;
      }
      continue;
    }
    const Surface shipped(cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy);
    const int difference = cairo_surface_status(shipped.get()) == CAIRO_STATUS_SUCCESS
                               ? Difference(icon.get(), shipped.get())
                               : -1;
    // A few levels of difference are antialiasing of another cairo; more is another picture.
    if (difference < 0 || difference > 8) {
      std::fprintf(stderr, "plenora-rankicons: %s is %s; run the tool to draw it again\n", path.c_str(),
                   difference < 0 ? "missing or not a 160x160 picture" : "stale");
      ++stale;
    }
  }
  return stale == 0 ? 0 : 1;
}

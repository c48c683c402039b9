/*
 * Turns import jobs into checked level files and reads lists of such jobs from a JSON manifest. A
 * job's settings are completed by SettleModes, then RunJob imports the picture, checks the preset
 * and writes it, and SummaryLine puts the outcome into one line. ReadManifest builds jobs in the
 * same form and settles them itself, so its entries can go straight to RunJob. Failures travel as
 * text in an outcome or an entry, which lets a caller carry on with the next picture.
 */
#include "Batch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>

#include <nlohmann/json.hpp>

#include "LevelFiles.h"

namespace plenora::levelimport {

namespace {

// Small flat levels read as their picture only when the vertices sit on its shapes.
constexpr int kMostShapeTriangles = 80;
// A result this far off the wanted count is worth a word: the picture has fewer places to put
// vertices than asked, or its fills are too small.
constexpr double kCountTolerance = 0.15;
// From this many triangles on, vertices spread more evenly, reaching even at twice as many.
constexpr int kEvenFrom = 400;

// The length is tested first because size() - 4 would wrap around for a shorter path and compare
// would throw.
bool IsSvg(const std::string& path) {
  return path.size() >= 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
}

// An empty id is refused separately, since the search finds no foreign character in it and would
// accept it.
bool IsPlainId(const std::string& id) {
  return !id.empty() && id.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_") ==
                            std::string::npos;
}

}  // namespace

// The three flags say what the user chose, and those settings are left alone. Colouring has to be
// settled before shapes, which depends on it, and source and triangles must be filled in
// beforehand.
void SettleModes(ImportOptions& options, bool colouringGiven, bool shapesGiven, bool flatSpacingGiven) {
  if (!colouringGiven) options.mesh.colouring = IsSvg(options.source) ? Colouring::Flat : Colouring::Mean;
  if (!flatSpacingGiven) {
    // Vertices crowding along borders give detail to small levels; in large ones they make the
    // segments small (markers must stay apart where a segment is framed) and maxZoom high.
    const double ratio = 3.0 - (options.mesh.triangles - kEvenFrom) * 2.0 / kEvenFrom;
    // The ratio falls in a straight line from 3 at 400 triangles through 2 at 600 to 1 at 800.
    // Outside that range the clamp holds it: 100 triangles would give 4.5 and get 3.
    options.mesh.flatSpacingRatio = std::clamp(ratio, 1.0, 3.0);
  }
  if (!shapesGiven) {
    options.mesh.shapes = options.mesh.colouring == Colouring::Flat && options.mesh.triangles <= kMostShapeTriangles;
  }
}

// Stops at the first stage that fails and leaves its reason in error. The preset and the counts
// stay in the outcome when the check fails, so the caller can still draw a preview.
JobOutcome RunJob(const LevelJob& job) {
  JobOutcome outcome;
  const auto start = std::chrono::steady_clock::now();
  // Every return goes through here, so failed jobs carry their time too.
  auto finish = [&] {
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcome;
  };
  outcome.preset = ImportPicture(job.options, outcome.error, &outcome.stats);
  if (!outcome.preset) return finish();
  const PuzzlePreset* preset = &*outcome.preset;
  outcome.warnings = outcome.stats.warnings;
  if (outcome.stats.keyedOut > 0) {
    char text[160];
    // keyedOut is a share from 0 to 1, so 0.4 is printed as 40%.
    std::snprintf(text, sizeof text, "took the plain ground around the picture (%.0f%% of it) as transparent "
                  "(--keep-background keeps it)", outcome.stats.keyedOut * 100);
    outcome.warnings.push_back(text);
  }
  outcome.triangles = static_cast<int>(preset->triangles.size());
  outcome.vertices = static_cast<int>(preset->vertices.size());
  outcome.segments = preset->SegmentsCount();
  outcome.maxZoom = preset->maxZoom;
  for (const PuzzlePresetVertex& v : preset->vertices) outcome.lines += v.TotalRequiredConnectionsCount();
  // A line is counted at both of its vertices. A single triangle has three vertices with two
  // connections each, which makes 6, halved to 3 lines.
  outcome.lines /= 2;
  const int wanted = job.options.mesh.triangles;
  // For 600 wanted the allowance is 90: 520 triangles pass quietly and 500 give a warning. The job
  // goes on in both cases.
  if (std::abs(outcome.triangles - wanted) > wanted * kCountTolerance) {
    outcome.warnings.push_back("made " + std::to_string(outcome.triangles) + " triangles of the " +
                               std::to_string(wanted) + " asked (the picture has too few details or fills)");
  }
  // The check stands before WriteLevel so that a level failing it leaves no files.
  const CheckReport report = CheckPreset(*preset);
  if (!report.passed) {
    outcome.error = "fails its check: " + report.reason + " (try --segments, another --seed or --triangles)";
    return finish();
  }
  if (!WriteLevel(*preset, job.outputs, outcome.error)) return finish();
  outcome.passed = true;
  return finish();
}

std::string SummaryLine(const std::string& name, const JobOutcome& outcome) {
  char text[256];
  // No triangles means the import ended before anything was counted, so the figures are left out.
  if (outcome.triangles == 0) {
    std::snprintf(text, sizeof text, "%s: %.2f s, FAILED: ", name.c_str(), outcome.seconds);
    return text + outcome.error;
  }
  std::snprintf(text, sizeof text, "%s: %d triangles, %d segments, %d lines, maxZoom %.1f, fills %.0f%%, %.2f s, ",
                name.c_str(), outcome.triangles, outcome.segments, outcome.lines, outcome.maxZoom,
                outcome.stats.fillMatch * 100, outcome.seconds);
  // The reason is appended as a string outside the fixed buffer, so a long one is not cut off.
  return text + (outcome.passed ? std::string("check ok") : "FAILED: " + outcome.error);
}

// Returns false only when the file cannot be read or is not a JSON array. A fault inside an entry
// goes into that entry's error and the result is still true, so callers have to look at both.
bool ReadManifest(const std::string& path, const std::string& assets, std::vector<ManifestEntry>& entries,
                  std::string& error) {
  std::string text;
  if (!ReadTextFile(path, text, error)) return false;
  // With exceptions turned off, broken JSON comes back as a discarded value, tested below.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_array()) {
    error = path + ": a manifest is a JSON array of entries";
    return false;
  }
  static const std::set<std::string> kKeys = {"art",   "id",       "name",  "triangles", "block",     "month",
                                              "day",   "segments", "colours", "hint",    "seed",      "type",
                                              "countKeys", "isHaveGift"};
  std::set<std::string> ids;
  for (size_t i = 0; i < json.size(); ++i) {
    const nlohmann::json& item = json[i];
    ManifestEntry entry;
    // Keeps the first reason; later ones for the same entry are dropped.
    auto fail = [&](const std::string& why) {
      if (entry.error.empty()) entry.error = why;
    };
    // An absent optional key leaves out untouched, so the default of the field stands.
    auto text = [&](const char* key, std::string& out, bool required) {
      if (!item.contains(key)) {
        if (required) fail(std::string("\"") + key + "\" is missing");
      } else if (!item[key].is_string()) {
        fail(std::string("\"") + key + "\" must be a string");
      } else {
        out = item[key].get<std::string>();
      }
    };
    auto number = [&](const char* key, auto& out, long long lowest, long long highest) {
      if (!item.contains(key)) return false;
      if (!item[key].is_number_integer() || item[key].get<long long>() < lowest || item[key].get<long long>() > highest) {
        fail(std::string("\"") + key + "\" must be a whole number from " + std::to_string(lowest) + " to " +
             std::to_string(highest));
        return false;
      }
      out = static_cast<std::remove_reference_t<decltype(out)>>(item[key].get<long long>());
      return true;
    };
    // The faulty entry is still added, which keeps the numbering by position in RunManifest
    // correct.
    if (!item.is_object()) {
      entry.error = "an entry is a JSON object";
      entries.push_back(std::move(entry));
      continue;
    }
    for (const auto& [key, value] : item.items()) {
      if (!kKeys.contains(key)) fail("unknown key \"" + key + "\"");
    }
    std::string art;
    LevelJob& job = entry.job;
    Registration& where = entry.registration;
    text("art", art, true);
    text("id", job.outputs.id, true);
    text("name", job.outputs.displayedName, true);
    text("hint", job.outputs.hintText, false);
    text("block", where.block, false);
    text("month", where.month, false);
    text("type", where.type, false);
    // A value of 5 also makes number return false, but the range message was recorded first, so
    // "missing" is not what the user sees.
    if (!number("triangles", job.options.mesh.triangles, 10, 20000)) fail("\"triangles\" is missing");
    number("segments", job.options.preset.segments, 1, 20000);
    number("colours", job.options.mesh.colours, 1, 64);
    number("seed", job.options.mesh.seed, 0, std::numeric_limits<long long>::max());
    number("day", where.day, 1, 31);
    number("countKeys", where.countKeys, 0, 100);
    if (item.contains("isHaveGift")) {
      if (item["isHaveGift"].is_boolean()) where.isHaveGift = item["isHaveGift"].get<bool>();
      else fail("\"isHaveGift\" must be true or false");
    }
    if (where.block.empty() == where.month.empty()) fail("give either \"block\" or \"month\" and \"day\"");
    if (!where.month.empty() && where.day == 0) fail("a daily entry needs \"day\"");
    if (!job.outputs.id.empty() && !IsPlainId(job.outputs.id)) fail("the id may hold only letters, digits, '-' and '_'");
    // The first entry with an id stays valid; the repeated one is marked.
    if (!job.outputs.id.empty() && !ids.insert(job.outputs.id).second) fail("the id is listed twice");
    where.id = job.outputs.id;
    job.options.source = assets + "/" + art;
    const std::string folder = assets + "/levels/" + job.outputs.id;
    job.outputs.presetPath = folder + "/preset.json";
    job.outputs.levelPath = folder + "/level.json";
    job.outputs.iconPath = folder + "/icon.png";
    // A manifest has no keys for these three settings, so they are derived here, after source and
    // triangles are known.
    SettleModes(job.options, false, false, false);
    entries.push_back(std::move(entry));
  }
  return true;
}

}  // namespace plenora::levelimport

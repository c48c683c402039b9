// plenora-levelimport: makes a level from a picture, or checks levels.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Batch.h"
#include "LevelCheck.h"
#include "LevelFiles.h"
#include "LevelImport.h"
#include "Picture.h"
#include "Registry.h"
#include "Sheets.h"
#include "engine/log/Log.h"
#include "puzzle/model/preset/PuzzlePresetBinary.h"
#include "puzzle/model/preset/PuzzlePresetReader.h"
#include "Framing.h"

using namespace plenora;
using namespace plenora::levelimport;

namespace {

// The figures in this text are plain words that nothing keeps in step with the code. The 80
// triangles of shape mode, for example, are kMostShapeTriangles in Batch.cpp, and changing one
// calls for changing the other.
constexpr const char* kDescription = R"(Makes a Plenora level from a picture, or checks levels.

The picture (SVG, rasterised at --resolution, or PNG or JPEG) is sampled where its colour changes and
along its outline and triangulated (Delaunay). In flat colouring (the default for SVG) every
triangle takes the picture's own fill that covers most of it; in mean colouring (the default for
PNG) the mean colour it covers. Small flat levels (80 triangles or fewer) are made in shape mode:
vertices along the borders of the fills, diagonals turned to follow them. Transparent parts are
left out. The triangles are grouped into segments that open one after another, starting near the
middle of the picture. The preset is checked after it is made (the same as --check); an import
that fails its check writes nothing and exits with 1.)";

// Scripts can rely on the exit codes promised at the end, so the returns in main have to agree
// with them: 2 for options that cannot be used together or are incomplete, 1 for work that was
// refused or failed, such as a level that exists already.
constexpr const char* kFooter = R"(
Making a level:
  plenora-levelimport assets/art/cat.svg --id cat --name "Cat" --triangles 600 \
      --out-dir assets/levels/cat
  writes assets/levels/cat/preset.json (and preset.bin), level.json and icon.png; the level
  record points at "levels/cat/preset.json" and "levels/cat/icon.png". Add the level to the
  content settings and the levels progression (docs/levels.md).

Tips for pictures:
  - Flat colours and clear shapes work best; gradients become bands of triangles.
  - Transparent background = the outline of the level. An opaque PNG or JPEG standing on a plain
    ground loses the ground (--keep-background keeps it); any other opaque picture fills its
    rectangle.
  - Thin details need more triangles; very dense levels get a larger zoom (maxZoom), chosen so
    that neighbouring vertices stay --touch-spacing apart at full zoom. Vertices crowd along
    colour changes in small levels and spread evenly in large ones (--flat-spacing), which keeps
    maxZoom lower and the segments larger.
  - Segments: the board frames each segment as it opens, zooming so that the segment fills the
    board (up to maxZoom). By default segments are as large as they can be while no two of their
    markers overlap there; --segments N or --segment-triangles N choose instead, and the check
    refuses a choice whose markers overlap. The first segment is in the middle of the picture,
    each next one beside what is already open.
  - --colours N keeps only the N most covering fills (a gradient has many).
  - The same picture, options and --seed always give the same level; try another seed when a
    picture comes out with an awkward vertex.
  - --triangles is met within a few percent; the summary line tells what came out.

Compact files:
  plenora-levelimport --write-binary assets/levels/*/preset.json
  reads each preset and writes the compact preset.bin beside it, which the game reads first; the
  JSON is left as it is. Every import writes both; run this after editing a preset.json by hand,
  or --check reports the stale preset.bin.

Many levels at once:
  plenora-levelimport --manifest new-levels.json --register
  imports every entry of the manifest (a JSON array; docs/levels.md) into assets/levels/<id>/,
  prints a line per picture and a total, and with --register lists the levels in the content
  settings and their block or daily month, in the manifest's order. Exit code 1 when any entry
  fails; the others are imported all the same.

Registering one level:
  plenora-levelimport assets/art/cat.svg --id cat --name "Cat" --triangles 40 --block 4 --register
  writes assets/levels/cat/ and lists it; --month 2027-01 --day 5 makes it a daily level. An
  existing level is refused unless --replace.

Checking levels:
  plenora-levelimport --check assets/levels/*/preset.json
  reads each preset as the game does, validates it, then solves it with the game's own rules:
  every required line drawn segment by segment must be accepted, every triangle must fill, every
  segment must open and the picture must complete; a preset.bin beside it must hold the same
  picture. Prints "ok" or the reason per file; exit code 1 when any fails.

Exit codes: 0 success, 1 a failed import or check, 2 bad options.)";

// A failing file does not stop the loop, so one run reports on the whole list. The result is 1 as
// soon as one file has failed.
int RunCheck(const std::vector<std::string>& files, bool allowFramingOverlap) {
  int failed = 0;
  for (const std::string& file : files) {
    const CheckReport report = CheckPresetFile(file, allowFramingOverlap);
    if (report.passed) {
      // The temporary string behind c_str() lives until the full expression ends, which is after
      // printf has returned. Moving the pointer into a variable first would leave it dangling.
      std::printf("%s: ok (%d triangles, %d segments%s)\n", file.c_str(), report.triangles, report.segments,
                  report.framingOverlaps > 0
                      ? (", " + std::to_string(report.framingOverlaps) + " marker pairs overlap where segments are framed").c_str()
                      : "");
    } else {
      std::printf("%s: FAILED: %s\n", file.c_str(), report.reason.c_str());
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}

// Files that cannot be read or parsed are left out without a message, because main runs RunCheck
// over the same list first and that reports them. The return value therefore speaks of the sheet
// alone.
int RunContactSheet(const std::vector<std::string>& files, const std::string& sheet) {
  std::vector<std::pair<std::string, PuzzlePreset>> levels;
  for (const std::string& file : files) {
    std::string text, error;
    if (!ReadTextFile(file, text, error)) continue;
    PuzzlePresetReadResult read = PuzzlePresetReader::TryRead(text);
    if (read.preset) levels.emplace_back(std::filesystem::path(file).parent_path().filename().string(), std::move(*read.preset));
  }
  std::string error;
  const bool written = WriteContactSheet(levels, sheet, error);
  // The caches are released before the result is looked at, so the failing path gives them up as
  // well.
  ReleaseTextCaches();
  if (!written) {
    std::fprintf(stderr, "plenora-levelimport: %s\n", error.c_str());
    return 1;
  }
  std::printf("wrote %s: %zu pictures\n", sheet.c_str(), levels.size());
  return 0;
}

// Works through the whole list like RunCheck. A file passes through reading, parsing, finding the
// target path and writing, and the first stage that fails supplies the reason printed for it.
int RunWriteBinary(const std::vector<std::string>& files) {
  int failed = 0;
  for (const std::string& file : files) {
    std::string text;
    std::string error;
    PuzzlePresetReadResult read;
    if (ReadTextFile(file, text, error)) {
      read = PuzzlePresetReader::TryRead(text);
      // Replaces the reading error with the parser's, so a file that was read but not understood
      // prints why.
      error = read.error;
    }
    const std::string binaryPath = PuzzlePresetBinary::PathBeside(file);
    // An empty path from PathBeside is treated as a file that has no place for a preset.bin beside
    // it. The condition below then skips the write and the failure branch prints this reason.
    if (read.preset && binaryPath.empty()) error = "not a .json file";
    if (read.preset && !binaryPath.empty() && WriteBinaryFile(*read.preset, binaryPath, error)) {
      std::printf("%s: wrote %s\n", file.c_str(), binaryPath.c_str());
    } else {
      std::printf("%s: FAILED: %s\n", file.c_str(), error.c_str());
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}

// Imports every entry of a manifest, then registers the ones that came through.
int RunManifest(const std::string& manifest, const std::string& assets, bool registering, bool replace) {
  std::vector<ManifestEntry> entries;
  std::string error;
  if (!ReadManifest(manifest, assets, entries, error)) {
    std::fprintf(stderr, "plenora-levelimport: %s\n", error.c_str());
    return 1;
  }
  // An existing level marks its own entry and leaves the others alone, unlike the single import in
  // main, which stops. An entry that already has an error keeps it.
  for (ManifestEntry& entry : entries) {
    if (entry.error.empty() && !replace && IsKnownLevel(assets, entry.job.outputs.id)) {
      entry.error = "the level exists already (--replace overwrites it)";
    }
  }
  if (registering) {
    // A refusal found now saves importing a batch that could not be registered.
    std::vector<Registration> planned;
    // Entries already known to be bad are left out, so they cannot make the trial registration
    // refuse the good ones.
    for (const ManifestEntry& entry : entries) {
      if (entry.error.empty()) planned.push_back(entry.registration);
    }
    if (!RegisterLevels(assets, planned, replace, error, nullptr, false)) {
      std::fprintf(stderr, "plenora-levelimport: cannot register, nothing imported: %s\n", error.c_str());
      return 1;
    }
  }
  int failed = 0;
  double seconds = 0;
  std::vector<Registration> done;
  for (size_t i = 0; i < entries.size(); ++i) {
    ManifestEntry& entry = entries[i];
    // An entry without an id is named by its place counted from 1: the third entry is "entry 3".
    const std::string name = entry.job.outputs.id.empty() ? "entry " + std::to_string(i + 1) : entry.job.outputs.id;
    if (!entry.error.empty()) {
      std::printf("%s: FAILED: %s\n", name.c_str(), entry.error.c_str());
      ++failed;
      continue;
    }
    const JobOutcome outcome = RunJob(entry.job);
    // This adds up the time of the jobs themselves, so reading the manifest and registering are
    // not part of the total.
    seconds += outcome.seconds;
    for (const std::string& warning : outcome.warnings) std::printf("%s: warning: %s\n", name.c_str(), warning.c_str());
    std::printf("%s\n", SummaryLine(name, outcome).c_str());
    // Output to a pipe or a file is usually buffered, and a batch can run for long. Flushing shows
    // the result of a picture as soon as it is finished.
    std::fflush(stdout);
    if (outcome.passed) {
      // Entries are appended in manifest order, and the registration below relies on that to list
      // the levels in the same order.
      done.push_back(entry.registration);
    } else {
      ++failed;
    }
  }
  // An entry ends up either in done or in failed, so the two add up to the first number: five
  // entries with one bad id print 5 pictures, 4 imported, 1 failed.
  std::printf("total: %zu pictures, %zu imported, %d failed, %.1f s\n", entries.size(), done.size(), failed, seconds);
  // Registration is one call for the whole batch, made after the jobs so that it names only levels
  // that were imported. It is skipped when nothing came through.
  if (registering && !done.empty()) {
    std::vector<std::string> notes;
    if (!RegisterLevels(assets, done, replace, error, &notes)) {
      std::fprintf(stderr, "plenora-levelimport: cannot register (nothing was registered): %s\n", error.c_str());
      return 1;
    }
    for (const std::string& note : notes) std::printf("%s\n", note.c_str());
    std::printf("registered %zu levels in %s\n", done.size(), assets.c_str());
  }
  // A partly successful batch still returns 1, even though its good levels have been imported and,
  // if asked, registered.
  return failed == 0 ? 0 : 1;
}

}  // namespace

// Parses the options, then takes one of three ways: working on preset files, running a manifest,
// or importing one picture. For one picture, the checks on options and existing levels come before
// RunJob, since RunJob writes the level. The preview and the registration follow it.
int main(int argc, char** argv) {
  CLI::App app(kDescription, "plenora-levelimport");
  app.footer(kFooter);
  app.get_formatter()->column_width(34);

  // The options below are bound to these variables by reference and are filled during parse, so
  // the variables have to stay in scope until then.
  std::vector<std::string> checkFiles;
  ImportOptions options;
  LevelOutputs outputs;
  std::string outDir;

  app.add_option("picture", options.source, "The illustration: SVG, PNG or JPEG");
  auto* check = app.add_option("--check", checkFiles, "Validate and solve these preset files instead of importing")
                    ->expected(1, -1);
  std::vector<std::string> binaryFiles;
  // Excluding check turns a command line with both options into a parse error and exit code 2, so
  // the branch below need not choose between them.
  auto* binary = app.add_option("--write-binary", binaryFiles,
                                "Write preset.bin beside each of these preset files instead of importing")
                      ->expected(1, -1)
                      ->excludes(check);
  app.add_option("--id", outputs.id, "Level id (also the default folder of the references)")
      ->check(CLI::Validator(
          [](const std::string& id) {
            // The id becomes part of asset addresses: keep it a plain folder name.
            const bool plain = !id.empty() && id.find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                                                                    "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_") == std::string::npos;
            // For a CLI11 validator an empty string means accepted and any other text is the error
            // message. "cat-2" passes, while "my cat" is refused for its space. Batch.cpp applies
            // the same alphabet to ids in a manifest.
            return plain ? std::string() : "the id may hold only letters, digits, '-' and '_'";
          },
          "ID"));
  app.add_option("--name", outputs.displayedName, "Name shown to the player (default: the id)");
  app.add_option("--hint", outputs.hintText, "The level's text hint (default: none)");
  // ReadManifest repeats these limits for its "triangles" key, as it does for segments, colours,
  // day and keys. A range changed in one place has to be changed in the other.
  app.add_option("--triangles", options.mesh.triangles, "Wanted number of triangles")
      ->check(CLI::Range(10, 20000))
      ->capture_default_str();
  auto* segments = app.add_option("--segments", options.preset.segments,
                                  "Number of segments (default: as large as their markers allow)")
                       ->check(CLI::Range(1, 20000));
  app.add_option("--segment-triangles", options.preset.trianglesPerSegment,
                 "About how many triangles each segment gets (instead of --segments)")
      ->check(CLI::Range(1, 20000))
      ->excludes(segments);
  std::string colouring;
  // The pointer is kept because SettleModes needs to know whether the user chose a colouring,
  // which the value in the options alone does not tell. The shapes and flat spacing options are
  // kept for the same reason.
  auto* colouringOption = app.add_option("--colouring", colouring,
                                         "flat (the picture's own fills; default for SVG) or mean (default for PNG)")
                              ->check(CLI::IsMember({"flat", "mean"}));
  app.add_option("--colours", options.mesh.colours, "Most fills a flat level keeps (default: all the picture has)")
      ->check(CLI::Range(1, 64));
  std::string shapes;
  auto* shapesOption = app.add_option("--shapes", shapes,
                                      "on/off: vertices on the borders of fills (default: on up to 80 flat triangles)")
                           ->check(CLI::IsMember({"on", "off"}));
  app.add_option("--seed", options.mesh.seed, "Seed of the vertex scatter")->capture_default_str();
  app.add_option("--resolution", options.resolution, "Longer side of the working raster in pixels")
      ->check(CLI::Range(64, 8192))
      ->capture_default_str();
  app.add_option("--edge-threshold", options.mesh.edgeThreshold,
                 "Colour difference (0-1) that counts as an edge; lower follows fainter changes")
      ->check(CLI::Range(0.01, 1.0))
      ->capture_default_str();
  auto* flatSpacing = app.add_option("--flat-spacing", options.mesh.flatSpacingRatio,
                                     "How much sparser vertices are inside flat areas than along edges "
                                     "(default: 3 up to 400 triangles, even (1) from 800)")
                          ->check(CLI::Range(1.0, 10.0));
  // The lower limit is kTouchSpacing itself, so the option can spread vertices further apart but
  // cannot bring them closer than that.
  app.add_option("--touch-spacing", options.preset.touchSpacing,
                 "Canvas units between neighbouring vertices at full zoom (markers have radius 30)")
      ->check(CLI::Range(kTouchSpacing, 400.0))
      ->capture_default_str();
  app.add_flag("--keep-background", options.keepBackground,
               "An opaque PNG or JPEG keeps its plain ground instead of taking it as transparent");
  std::string preview, contactSheet;
  app.add_option("--preview", preview, "Also draw a sheet of the import: source, result, each segment framed, a report");
  app.add_option("--contact-sheet", contactSheet, "With --check: draw all the checked pictures on one sheet");
  std::string manifest;
  auto* manifestOption = app.add_option("--manifest", manifest, "Import every entry of this JSON manifest")
                             ->excludes(check)
                             ->excludes(binary);
  std::string assets = "assets";
  app.add_option("--assets", assets, "The assets folder (manifest pictures, --register)")->capture_default_str();
  bool registering = false, replace = false, allowFramingOverlap = false;
  app.add_flag("--register", registering, "List the level in the content settings and its block or month");
  app.add_flag("--replace", replace, "Overwrite a level that exists already");
  app.add_flag("--allow-framing-overlap", allowFramingOverlap,
               "--check: report markers that overlap where a segment is framed instead of failing");
  // Collects the registration options. Its id is not an option of its own: it is copied from --id
  // once the combination has been checked.
  Registration where;
  app.add_option("--block", where.block, "--register: the progression block of a map level");
  app.add_option("--type", where.type, "--register: Default, Rewarded or Premium")->capture_default_str();
  app.add_option("--keys", where.countKeys, "--register: keys paid by the first completion")->check(CLI::Range(0, 100));
  app.add_flag("--gift", where.isHaveGift, "--register: the first completion shows the big gift");
  app.add_option("--month", where.month, "--register: the daily month of a daily level (2027-01)");
  app.add_option("--day", where.day, "--register: its day in the month")->check(CLI::Range(1, 31));
  app.add_option("--out-dir", outDir, "Write preset.json (and preset.bin), level.json and icon.png into this folder");
  app.add_option("--preset", outputs.presetPath, "Write the PuzzlePreset here (and preset.bin beside a .json)");
  app.add_option("--level", outputs.levelPath, "Write the LevelPreset here");
  app.add_option("--icon", outputs.iconPath, "Write the icon PNG here");
  app.add_option("--icon-size", outputs.iconSize, "Icon width and height in pixels")
      ->check(CLI::Range(16, 4096))
      ->capture_default_str();
  app.add_option("--puzzle-reference", outputs.puzzleReference,
                 "Address of the preset in the level record (default: levels/<id>/preset.json)");
  app.add_option("--icon-reference", outputs.iconReference,
                 "Address of the icon in the level record (default: levels/<id>/icon.png)");

  // CallForHelp derives from ParseError, so it has to be caught first. In the other order --help
  // would print an error and exit with 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "plenora-levelimport: " << e.what() << "\n(--help lists the options)\n";
    return 2;
  }
  engine::Log::SetEchoToStderr(false);  // reasons are printed per file instead

  if (check->count() > 0 || binary->count() > 0) {
    // A picture given along with these options is refused, since neither mode would use it.
    if (!options.source.empty()) {
      std::cerr << "plenora-levelimport: --check and --write-binary take preset files, not a picture\n";
      return 2;
    }
    if (binary->count() > 0) return RunWriteBinary(binaryFiles);
    // The sheet is drawn even when a check fails, because a failing picture is worth seeing. Both
    // functions return 0 or 1, so the larger value reports a failure of either.
    const int checked = RunCheck(checkFiles, allowFramingOverlap);
    const int drawn = contactSheet.empty() ? 0 : RunContactSheet(checkFiles, contactSheet);
    return std::max(checked, drawn);
  }
  if (manifestOption->count() > 0) {
    if (!options.source.empty()) {
      std::cerr << "plenora-levelimport: --manifest names its pictures itself\n";
      return 2;
    }
    // The manifest run receives these four values and nothing else: options such as --triangles or
    // --seed on the command line do not reach its entries, which carry their own.
    return RunManifest(manifest, assets, registering, replace);
  }
  if (options.source.empty()) {
    std::cerr << "plenora-levelimport: give a picture to import, or --check FILE (--help for more)\n";
    return 2;
  }
  if (registering) {
    if (outputs.id.empty()) {
      std::cerr << "plenora-levelimport: --register needs --id\n";
      return 2;
    }
    // The two emptiness tests are equal when both block and month are given or neither is, and
    // both cases are refused. A month also needs a day; the option accepts 1 to 31, so 0 means
    // that none was given.
    if (where.block.empty() == where.month.empty() || (!where.month.empty() && where.day == 0)) {
      std::cerr << "plenora-levelimport: --register needs --block NAME, or --month YYYY-MM and --day N\n";
      return 2;
    }
    const std::string folder = assets + "/levels/" + outputs.id;
    // With --register the folder follows from the id, so --out-dir may be left out. If it is
    // given, the comparison below holds it to the same place.
    if (outDir.empty()) outDir = folder;
    std::error_code ignored;
    // weakly_canonical also works for a folder that does not exist yet and evens out different
    // spellings, so assets/levels/../levels/cat equals assets/levels/cat. The overload with an
    // error code reports file system errors there instead of throwing.
    if (std::filesystem::weakly_canonical(outDir, ignored) != std::filesystem::weakly_canonical(folder, ignored)) {
      std::cerr << "plenora-levelimport: a registered level lives in " << folder << ", not " << outDir << "\n";
      return 2;
    }
    where.id = outputs.id;
  }
  if (!outDir.empty()) {
    // The level record names its files by id: another folder would be a level without a picture.
    const std::string folderName = std::filesystem::path(outDir).lexically_normal().filename().string();
    // With --id cat, the folder out/dog ends the run with 2. The check is lifted when no id is
    // given, or when --puzzle-reference states the address itself instead of deriving it from the
    // id.
    if (!outputs.id.empty() && folderName != outputs.id && folderName != "" && outputs.puzzleReference.empty()) {
      std::cerr << "plenora-levelimport: --out-dir " << outDir << " is not the level's folder: its name must be the id '"
                << outputs.id << "'\n";
      return 2;
    }
    // The presence of level.json is what marks a folder as holding a level. This is also reached
    // with --register, where outDir has been filled in above. The code is 1 because the options
    // are valid and the import is refused.
    if (!replace && std::filesystem::exists(outDir + "/level.json")) {
      std::cerr << "plenora-levelimport: " << outDir << " holds a level already (--replace overwrites it)\n";
      return 1;
    }
    // Paths given one by one take precedence and the folder fills in the rest: --out-dir
    // assets/levels/cat with --icon cat.png writes the icon to cat.png and the other files into
    // the folder.
    if (outputs.presetPath.empty()) outputs.presetPath = outDir + "/preset.json";
    if (outputs.levelPath.empty()) outputs.levelPath = outDir + "/level.json";
    if (outputs.iconPath.empty()) outputs.iconPath = outDir + "/icon.png";
  }
  // The test above looks for a file, while this one asks by id in the assets folder. A level to be
  // registered has to pass both unless --replace is given.
  if (registering && !replace && IsKnownLevel(assets, outputs.id)) {
    std::cerr << "plenora-levelimport: " << outputs.id << " is a level already (--replace overwrites it)\n";
    return 1;
  }
  // One target is enough, so a preset or an icon can be made alone. Without this check the whole
  // import would run and leave nothing behind.
  if (outputs.presetPath.empty() && outputs.levelPath.empty() && outputs.iconPath.empty()) {
    std::cerr << "plenora-levelimport: nothing to write: give --out-dir or --preset/--level/--icon\n";
    return 2;
  }
  // Only the record needs the id; a preset or an icon written alone goes without.
  if (!outputs.levelPath.empty() && outputs.id.empty()) {
    std::cerr << "plenora-levelimport: the level record needs --id\n";
    return 2;
  }
  // The chosen words are turned into settings before SettleModes runs, because it derives the
  // default for shapes from the colouring it finds there.
  if (!colouring.empty()) options.mesh.colouring = colouring == "flat" ? Colouring::Flat : Colouring::Mean;
  if (!shapes.empty()) options.mesh.shapes = shapes == "on";
  SettleModes(options, colouringOption->count() > 0, shapesOption->count() > 0, flatSpacing->count() > 0);

  if (registering) {
    std::string error;
    // Registration is tried before the import with the same level and the same replace setting as
    // the call at the end. A refusal thus returns before RunJob has written anything.
    if (!RegisterLevels(assets, {where}, replace, error, nullptr, false)) {
      std::cerr << "plenora-levelimport: cannot register, nothing imported: " << error << "\n";
      return 1;
    }
  }
  const JobOutcome outcome = RunJob({options, outputs});
  for (const std::string& warning : outcome.warnings) std::cerr << "plenora-levelimport: warning: " << warning << "\n";
  // The preview is drawn for a level that fails its check too: it shows where.
  if (!preview.empty() && outcome.preset) {
    std::string error;
    // RunJob does not hand back the picture it worked on, so it is loaded again at the same
    // resolution. If that fails, an empty Picture takes its place and the sheet is still
    // attempted.
    const std::optional<Picture> source = LoadPicture(options.source, options.resolution, error);
    const bool written = WritePreview(source ? *source : Picture(), *outcome.preset, options.source, preview, error);
    ReleaseTextCaches();
    if (!written) {
      std::cerr << "plenora-levelimport: " << error << "\n";
      return 1;
    }
    std::printf("wrote %s\n", preview.c_str());
  }
  // The verdict comes after the preview so that a level failing its check has its sheet drawn
  // before the run ends with 1.
  if (!outcome.passed) {
    std::cerr << "plenora-levelimport: " << options.source << ": " << outcome.error << "\n";
    return 1;
  }
  std::printf("%s\n", SummaryLine(options.source, outcome).c_str());
  // Registering comes last, when the level has passed its check and its files are written, so a
  // failed import is not listed.
  if (registering) {
    std::string error;
    std::vector<std::string> notes;
    if (!RegisterLevels(assets, {where}, replace, error, &notes)) {
      std::cerr << "plenora-levelimport: cannot register: " << error << "\n";
      return 1;
    }
    for (const std::string& note : notes) std::printf("%s\n", note.c_str());
    std::printf("registered %s in %s\n", outputs.id.c_str(), assets.c_str());
  }
  return 0;
}

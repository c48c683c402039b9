// plenora-levelimport: makes a level from a picture, or checks levels.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "LevelCheck.h"
#include "LevelFiles.h"
#include "LevelImport.h"
#include "engine/log/Log.h"
#include "puzzle/model/preset/PuzzlePresetBinary.h"
#include "puzzle/model/preset/PuzzlePresetReader.h"

using namespace plenora;
using namespace plenora::levelimport;

namespace {

// Printed at the top of --help. It is a raw string, so its line breaks appear exactly as typed.
constexpr const char* kDescription = R"(Makes a Plenora level from a picture, or checks levels.

The picture (SVG, rasterised at --resolution, or PNG) is sampled where its colour changes and
along its outline, triangulated (Delaunay), and every triangle takes the mean colour it covers.
Transparent parts are left out. The triangles are grouped into segments that open one after
another, starting near the middle of the picture. The preset is checked after it is made (the
same as --check); an import that fails its check writes nothing and exits with 1.)";

// Printed after the option list. It repeats facts fixed elsewhere in the code, such as option
// names, output file names and exit codes, so a change to those needs a change here.
constexpr const char* kFooter = R"(
Making a level:
  plenora-levelimport assets/art/cat.svg --id cat --name "Cat" --triangles 600 \
      --out-dir assets/levels/cat
  writes assets/levels/cat/preset.json (and preset.bin), level.json and icon.png; the level
  record points at "levels/cat/preset.json" and "levels/cat/icon.png". Add the level to the
  content settings and the levels progression (docs/levels.md).

Tips for pictures:
  - Flat colours and clear shapes work best; gradients become bands of triangles.
  - Transparent background = the outline of the level. An opaque picture fills its rectangle.
  - Thin details need more triangles; very dense levels get a larger zoom (maxZoom), chosen so
    that neighbouring vertices stay --touch-spacing apart at full zoom. Vertices crowd along
    colour changes, so for thousands of triangles a lower --flat-spacing (e.g. 1.5) spreads
    them more evenly and keeps maxZoom lower.
  - Segments: about --segment-triangles each; the first one is in the middle of the picture,
    each next one beside what is already open. The board frames each segment as it opens.
  - The same picture, options and --seed always give the same level; try another seed when a
    picture comes out with an awkward vertex.
  - --triangles is met within a few percent; the summary line tells what came out.

Compact files:
  plenora-levelimport --write-binary assets/levels/*/preset.json
  reads each preset and writes the compact preset.bin beside it, which the game reads first; the
  JSON is left as it is. Every import writes both; run this after editing a preset.json by hand,
  or --check reports the stale preset.bin.

Checking levels:
  plenora-levelimport --check assets/levels/*/preset.json
  reads each preset as the game does, validates it, then solves it with the game's own rules:
  every required line drawn segment by segment must be accepted, every triangle must fill, every
  segment must open and the picture must complete; a preset.bin beside it must hold the same
  picture. Prints "ok" or the reason per file; exit code 1 when any fails.

Exit codes: 0 success, 1 a failed import or check, 2 bad options.)";

// Checks every file even after a failure, so one run reports all bad levels. Each file gives one
// line on standard output, with the failures included, and a single failure is enough to make the
// result 1.
int RunCheck(const std::vector<std::string>& files) {
  int failed = 0;
  for (const std::string& file : files) {
    const CheckReport report = CheckPresetFile(file);
    if (report.passed) {
      std::printf("%s: ok (%d triangles, %d segments)\n", file.c_str(), report.triangles, report.segments);
    } else {
      std::printf("%s: FAILED: %s\n", file.c_str(), report.reason.c_str());
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}

// Takes each file through reading, parsing, naming the output and writing. The first step that
// fails leaves its reason in error, and the loop goes on with the next file.
int RunWriteBinary(const std::vector<std::string>& files) {
  int failed = 0;
  for (const std::string& file : files) {
    std::string text;
    std::string error;
    // Stays without a preset when the file cannot be read, so the conditions below lead to the
    // failure branch with the reason from ReadTextFile.
    PuzzlePresetReadResult read;
    if (ReadTextFile(file, text, error)) {
      read = PuzzlePresetReader::TryRead(text);
      error = read.error;
    }
    const std::string binaryPath = PuzzlePresetBinary::PathBeside(file);
    // Set only when a preset was read; otherwise this would hide the earlier and more useful
    // reading or parsing error.
    if (read.preset && binaryPath.empty()) error = "not a .json file";
    // The order matters: the preset is dereferenced only after it is known to exist, and nothing
    // is written without a target path.
    if (read.preset && !binaryPath.empty() && WriteBinaryFile(*read.preset, binaryPath, error)) {
      std::printf("%s: wrote %s\n", file.c_str(), binaryPath.c_str());
    } else {
      std::printf("%s: FAILED: %s\n", file.c_str(), error.c_str());
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace

// Parses the options, then either handles existing preset files or imports a picture. An import
// builds the preset in memory, checks it and only then writes, so a level that fails its check
// leaves existing files untouched. Wrong options are found before any of this work starts and give
// 2; a failure of the work itself gives 1.
int main(int argc, char** argv) {
  CLI::App app(kDescription, "plenora-levelimport");
  app.footer(kFooter);
  app.get_formatter()->column_width(34);

  // The options below are bound to these variables by reference and filled during app.parse, so
  // they must live at least that long. Their initial values are the defaults that the help shows.
  std::vector<std::string> checkFiles;
  ImportOptions options;
  LevelOutputs outputs;
  std::string outDir;

  // A name without dashes makes this positional. It is not marked as required, because the two
  // file modes run without a picture.
  app.add_option("picture", options.source, "The illustration: .svg or .png");
  // Takes one or more files, so a pattern expanded by the shell can follow it directly.
  auto* check = app.add_option("--check", checkFiles, "Validate and solve these preset files instead of importing")
                    ->expected(1, -1);
  std::vector<std::string> binaryFiles;
  // Excluding --check makes giving both a parse error, so the choice between the two modes further
  // down is never ambiguous.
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
            // A validator answers an empty string for a good value and the error text for a bad
            // one. "cat-2" passes, while "../cat" and "a/b" are refused because neither '.' nor
            // '/' is in the list.
            return plain ? std::string() : "the id may hold only letters, digits, '-' and '_'";
          },
          "ID"));
  app.add_option("--name", outputs.displayedName, "Name shown to the player (default: the id)");
  app.add_option("--hint", outputs.hintText, "The level's text hint (default: none)");
  // Both ends of the range are allowed, so 10 and 20000 pass and 9 is a parse error. The default
  // is captured from the variable's current value.
  app.add_option("--triangles", options.mesh.triangles, "Wanted number of triangles")
      ->check(CLI::Range(10, 20000))
      ->capture_default_str();
  app.add_option("--segment-triangles", options.preset.trianglesPerSegment,
                 "About how many triangles each segment gets")
      ->check(CLI::Range(1, 20000))
      ->capture_default_str();
  app.add_option("--seed", options.mesh.seed, "Seed of the vertex scatter")->capture_default_str();
  app.add_option("--resolution", options.resolution, "Longer side of the working raster in pixels")
      ->check(CLI::Range(64, 8192))
      ->capture_default_str();
  app.add_option("--edge-threshold", options.mesh.edgeThreshold,
                 "Colour difference (0-1) that counts as an edge; lower follows fainter changes")
      ->check(CLI::Range(0.01, 1.0))
      ->capture_default_str();
  app.add_option("--flat-spacing", options.mesh.flatSpacingRatio,
                 "How much sparser vertices are inside flat areas than along edges")
      ->check(CLI::Range(1.0, 10.0))
      ->capture_default_str();
  app.add_option("--touch-spacing", options.preset.touchSpacing,
                 "Canvas units between neighbouring vertices at full zoom (markers have radius 30)")
      ->check(CLI::Range(30.0, 400.0))
      ->capture_default_str();
  // Kept apart from the single output paths and combined with them only after parsing, so the
  // order of options on the command line does not matter.
  app.add_option("--out-dir", outDir, "Write preset.json (and preset.bin), level.json and icon.png into this folder");
  app.add_option("--preset", outputs.presetPath, "Write the PuzzlePreset here (and preset.bin beside a .json)");
  app.add_option("--level", outputs.levelPath, "Write the LevelPreset here");
  app.add_option("--icon", outputs.iconPath, "Write the icon PNG here");
  app.add_option("--icon-size", outputs.iconSize, "Icon width and height in pixels")
      ->check(CLI::Range(16, 4096))
      ->capture_default_str();
  // Separate from the output path because the two differ: the file may go to
  // assets/levels/cat/preset.json while the record points at levels/cat/preset.json.
  app.add_option("--puzzle-reference", outputs.puzzleReference,
                 "Address of the preset in the level record (default: levels/<id>/preset.json)");
  app.add_option("--icon-reference", outputs.iconReference,
                 "Address of the icon in the level record (default: levels/<id>/icon.png)");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // In CLI11 the help request is itself a kind of ParseError, so its handler must come first;
    // otherwise --help would be reported as a bad option with exit code 2.
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    // Every parse error ends with the documented 2 instead of CLI11's own exit codes.
    std::cerr << "plenora-levelimport: " << e.what() << "\n(--help lists the options)\n";
    return 2;
  }
  engine::Log::SetEchoToStderr(false);  // reasons are printed per file instead

  if (check->count() > 0 || binary->count() > 0) {
    // Reached when the picture stands before the option, as in "cat.svg --check a.json". Names
    // after --check are taken as preset files instead.
    if (!options.source.empty()) {
      std::cerr << "plenora-levelimport: --check and --write-binary take preset files, not a picture\n";
      return 2;
    }
    return check->count() > 0 ? RunCheck(checkFiles) : RunWriteBinary(binaryFiles);
  }
  if (options.source.empty()) {
    std::cerr << "plenora-levelimport: give a picture to import, or --check FILE (--help for more)\n";
    return 2;
  }
  // A path given by itself wins over the folder: "--out-dir out --icon x.png" writes
  // out/preset.json, out/level.json and x.png. This has to run before the two tests below, which
  // look at the final paths.
  if (!outDir.empty()) {
    if (outputs.presetPath.empty()) outputs.presetPath = outDir + "/preset.json";
    if (outputs.levelPath.empty()) outputs.levelPath = outDir + "/level.json";
    if (outputs.iconPath.empty()) outputs.iconPath = outDir + "/icon.png";
  }
  if (outputs.presetPath.empty() && outputs.levelPath.empty() && outputs.iconPath.empty()) {
    std::cerr << "plenora-levelimport: nothing to write: give --out-dir or --preset/--level/--icon\n";
    return 2;
  }
  // Depends on the completed paths: --out-dir implies a level record and so needs an id, while
  // --preset alone does not.
  if (!outputs.levelPath.empty() && outputs.id.empty()) {
    std::cerr << "plenora-levelimport: the level record needs --id\n";
    return 2;
  }

  std::string error;
  // Answers no preset on failure and leaves the reason in error.
  const std::optional<PuzzlePreset> preset = ImportPicture(options, error);
  if (!preset) {
    std::cerr << "plenora-levelimport: " << error << "\n";
    return 1;
  }
  // Works on the preset in memory, before any file exists.
  const CheckReport report = CheckPreset(*preset);
  if (!report.passed) {
    std::cerr << "plenora-levelimport: the level made from " << options.source
              << " fails its check: " << report.reason << "\n(try another --seed or --triangles)\n";
    return 1;
  }
  if (!WriteLevel(*preset, outputs, error)) {
    std::cerr << "plenora-levelimport: " << error << "\n";
    return 1;
  }
  // Reports what came out, since --triangles is only a target that the mesh meets approximately.
  std::printf("%s: %zu triangles, %zu vertices, %d segments, maxZoom %.1f\n", options.source.c_str(),
              preset->triangles.size(), preset->vertices.size(), preset->SegmentsCount(), preset->maxZoom);
  return 0;
}

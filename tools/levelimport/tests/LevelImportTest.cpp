/*
 * Runs the import from picture to level, first through the library and then through the command
 * line tool. The library tests import the SVG fixture or a picture made on the spot, and look at
 * the resulting preset, the written files or the error text. The tool tests start the built
 * program in a shell and judge it by exit code and output. Files go to a temporary folder of the
 * running test, which the fixture class removes before and after.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "LevelCheck.h"
#include "LevelFiles.h"
#include "LevelImport.h"
#include "puzzle/content/LevelPreset.h"
#include "puzzle/model/preset/PuzzlePresetReader.h"

namespace plenora::levelimport {
namespace {

namespace fs = std::filesystem;

// The source folder comes from the build as a macro, so the tests do not depend on the working
// directory.
const std::string kShapes = std::string(PLENORA_SOURCE_DIR) + "/tools/levelimport/tests/fixtures/shapes.svg";

class LevelImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep parallel runs and neighbouring tests apart. The
    // folder is only named here, not created: a test that puts its own files straight into it must
    // call create_directories first.
    folder_ = fs::temp_directory_path() /
              ("plenora-levelimport-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed never reached TearDown, and a later process can get the same id, so
    // leftovers are cleared first.
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  // A fixed default seed makes runs repeatable.
  ImportOptions Options(int triangles, std::uint64_t seed = 1) const {
    ImportOptions options;
    options.source = kShapes;
    options.resolution = 400;
    options.mesh.triangles = triangles;
    options.mesh.seed = seed;
    return options;
  }
  fs::path folder_;
};

TEST_F(LevelImportTest, MakesASolvableLevelOfTheWantedSizeAndColours) {
  std::string error;
  for (int wanted : {10, 300, 3000}) {
    const auto preset = ImportPicture(Options(wanted), error);
    ASSERT_TRUE(preset) << error;
    const int made = static_cast<int>(preset->triangles.size());
    // The tolerance is 5 percent but at least 2 triangles: 2 for 10, 15 for 300 and 150 for 3000.
    // Without the floor, 10 would have to be hit within half a triangle.
    EXPECT_NEAR(made, wanted, std::max(2.0, wanted * 0.05)) << wanted;
    const CheckReport report = CheckPreset(*preset);
    EXPECT_TRUE(report.passed) << wanted << ": " << report.reason;
    // Ten triangles are too few to ask for a share of each fill colour.
    if (wanted < 300) continue;
    // The three fills of the fixture come through as they are.
    for (const PuzzleColor want : {PuzzleColor{0xd9 / 255.f, 0x40 / 255.f, 0x40 / 255.f, 1},
                                   PuzzleColor{0x3f / 255.f, 0x6f / 255.f, 0xd9 / 255.f, 1},
                                   PuzzleColor{0xf2 / 255.f, 0xc1 / 255.f, 0x2e / 255.f, 1}}) {
      int exact = 0;
      for (const auto& t : preset->triangles) {
        // The sum is compared as a whole, and the resulting 0 or 1 is added to the count. All
        // three channels together may be off by less than 0.01, about two and a half steps of
        // 1/255.
        exact += std::abs(t.color.r - want.r) + std::abs(t.color.g - want.g) + std::abs(t.color.b - want.b) < 0.01f;
      }
      // Each fill must cover more than a tenth of the triangles unmixed, so more than 30 when 300
      // were made.
      EXPECT_GT(exact, made / 10) << wanted;
    }
  }
}

TEST_F(LevelImportTest, AnOpaquePngFillsItsRectangleCornerToCorner) {
  fs::create_directories(folder_);
  const fs::path png = folder_ / "flag.png";
  // RGB24 carries no alpha, so the picture is opaque right up to its frame and the outline is the
  // full rectangle.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 400);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_rectangle(cr, 0, 0, 400, 400);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0, 0, 1);
  cairo_rectangle(cr, 400, 0, 400, 400);
  cairo_fill(cr);
  cairo_destroy(cr);
  ASSERT_EQ(cairo_surface_write_to_png(surface, png.c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(surface);

  ImportOptions options = Options(100);
  options.source = png.string();
  std::string error;
  const auto preset = ImportPicture(options, error);
  ASSERT_TRUE(preset) << error;
  EXPECT_TRUE(CheckPreset(*preset).passed);
  // The longer side spans 1.8 board units, so 800 by 400 pixels become 1.8 by 0.9.
  EXPECT_NEAR(preset->totalBounds.z, 1.8f, 1e-5);
  EXPECT_NEAR(preset->totalBounds.w, 0.9f, 1e-5);
  int corners = 0;
  for (const auto& v : preset->vertices) {
    // The board is centred on the origin, which puts the corners at plus or minus 0.9 and 0.45.
    // Taking absolute values folds the four into one test, and the count of 4 then asks for one
    // vertex at each.
    corners += std::abs(std::abs(v.position.x) - 0.9f) < 1e-5f && std::abs(std::abs(v.position.y) - 0.45f) < 1e-5f;
  }
  EXPECT_EQ(corners, 4);
  // No triangle straddles the colour border: every one is pure red or pure blue.
  for (const auto& t : preset->triangles) {
    EXPECT_TRUE((t.color.r > 0.99f && t.color.b < 0.01f) || (t.color.b > 0.99f && t.color.r < 0.01f))
        << t.color.r << " " << t.color.g << " " << t.color.b;
  }
}

TEST_F(LevelImportTest, TheSameSeedGivesTheSameLevel) {
  std::string error;
  const auto a = ImportPicture(Options(400, 5), error);
  const auto b = ImportPicture(Options(400, 5), error);
  const auto c = ImportPicture(Options(400, 6), error);
  ASSERT_TRUE(a && b && c) << error;
  // Comparing the written text covers everything Write puts out without listing fields here.
  EXPECT_EQ(PuzzlePresetReader::Write(*a), PuzzlePresetReader::Write(*b));
  EXPECT_NE(PuzzlePresetReader::Write(*a), PuzzlePresetReader::Write(*c));
}

TEST_F(LevelImportTest, WritesFilesTheGameReads) {
  std::string error;
  const auto preset = ImportPicture(Options(200), error);
  ASSERT_TRUE(preset) << error;
  LevelOutputs outputs;
  outputs.id = "shapes";
  outputs.displayedName = "Shapes";
  outputs.presetPath = (folder_ / "shapes/preset.json").string();
  outputs.levelPath = (folder_ / "shapes/level.json").string();
  outputs.iconPath = (folder_ / "shapes/icon.png").string();
  outputs.iconSize = 64;
  ASSERT_TRUE(WriteLevel(*preset, outputs, error)) << error;

  std::string text;
  // ASSERT is needed here, as the steps below make no sense on text that was not read.
  ASSERT_TRUE(ReadTextFile(outputs.presetPath, text, error));
  const PuzzlePresetReadResult read = PuzzlePresetReader::TryRead(text);
  ASSERT_TRUE(read.preset) << read.error;
  // The preset in memory and the one read back are both written again, so a value that changes on
  // its way through the file shows up as different text.
  EXPECT_EQ(PuzzlePresetReader::Write(*read.preset), PuzzlePresetReader::Write(*preset));
  EXPECT_TRUE(CheckPresetFile(outputs.presetPath).passed);

  ASSERT_TRUE(ReadTextFile(outputs.levelPath, text, error));
  const LevelPreset level = nlohmann::json::parse(text).get<LevelPreset>();
  EXPECT_EQ(level.id, "shapes");
  EXPECT_EQ(level.displayedName, "Shapes");
  // The references start at levels/ and do not repeat the temporary path the files were written
  // to.
  EXPECT_EQ(level.puzzleReference, "levels/shapes/preset.json");
  EXPECT_EQ(level.iconReference, "levels/shapes/icon.png");
  EXPECT_TRUE(level.modelReference.empty());

  cairo_surface_t* icon = cairo_image_surface_create_from_png(outputs.iconPath.c_str());
  ASSERT_EQ(cairo_surface_status(icon), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(icon), 64);
  EXPECT_EQ(cairo_image_surface_get_height(icon), 64);
  auto alpha = [&](int x, int y) {
    // Cairo keeps ARGB32 pixels as 32-bit words in native byte order, with alpha in the top 8
    // bits, so the shift works on either endianness. The stride is in bytes and may include
    // padding, so it is applied before the cast.
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(icon) +
                                                        y * cairo_image_surface_get_stride(icon));
    return row[x] >> 24;
  };
  EXPECT_EQ(alpha(62, 1), 0u) << "the fixture is clear at its top right";
  EXPECT_EQ(alpha(32, 40), 255u);
  cairo_surface_destroy(icon);
}

TEST_F(LevelImportTest, BadPicturesAnswerAnErrorNamingTheFile) {
  fs::create_directories(folder_);
  const fs::path garbage = folder_ / "garbage.svg", clear = folder_ / "clear.svg", noPng = folder_ / "fake.png";
  std::ofstream(garbage) << "<svg this is not";
  std::ofstream(clear) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)";
  std::ofstream(noPng) << "not a png";
  // These fail at different stages: no file, malformed XML, a valid drawing with nothing in it,
  // wrong content behind a .png name, and a .jpg name. Neither missing.svg nor picture.jpg is
  // created.
  for (const fs::path& path : {folder_ / "missing.svg", garbage, clear, noPng, folder_ / "picture.jpg"}) {
    ImportOptions options = Options(100);
    options.source = path.string();
    std::string error;
    EXPECT_FALSE(ImportPicture(options, error)) << path;
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  }
}

// The command line as a level designer uses it.
int RunTool(const std::string& arguments, std::string* output = nullptr) {
  // Error output is merged into the pipe so that tests can search messages from both streams. The
  // shell splits the string, so an argument containing spaces has to arrive quoted.
  const std::string command = std::string(LEVELIMPORT_TOOL) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string text;
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) text += buffer;
  // The output is read to its end first, so the tool cannot block on a full pipe while pclose
  // waits for it. If popen failed, or a signal ended the shell, the result is -1, which matches
  // none of the exit codes expected below.
  const int status = pipe ? pclose(pipe) : -1;
  if (output) *output = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(LevelImportTest, CommandLine) {
  std::string out;
  EXPECT_EQ(RunTool("--help", &out), 0);
  for (const char* word : {"--triangles", "--check", "--out-dir", "--seed", "maxZoom", "Exit codes"}) {
    EXPECT_NE(out.find(word), std::string::npos) << word;
  }
  // Exit code 2 answers a command line that cannot be carried out as given; 1 answers a check or
  // write that failed.
  EXPECT_EQ(RunTool(kShapes + " --triangles 5 --out-dir " + folder_.string()), 2);
  EXPECT_EQ(RunTool(kShapes), 2) << "nothing to write";
  EXPECT_EQ(RunTool(kShapes + " --id ../shapes --out-dir " + folder_.string()), 2) << "an id that leaves its folder";
  EXPECT_EQ(RunTool("--check " + (folder_ / "none.json").string(), &out), 1);
  EXPECT_NE(out.find("FAILED"), std::string::npos);

  const fs::path level = folder_ / "shapes";
  ASSERT_EQ(RunTool(kShapes + " --id shapes --triangles 150 --resolution 300 --out-dir " + level.string(), &out), 0) << out;
  EXPECT_TRUE(fs::exists(level / "preset.json") && fs::exists(level / "level.json") && fs::exists(level / "icon.png"));
  EXPECT_EQ(RunTool("--check " + (level / "preset.json").string(), &out), 0) << out;
  EXPECT_NE(out.find(": ok"), std::string::npos);
}

std::string FileText(const fs::path& path) {
  std::string text;
  std::string error;
  EXPECT_TRUE(ReadTextFile(path.string(), text, error)) << error;
  return text;
}

// The game reads preset.bin before preset.json: the tool writes it with every preset, --check
// finds one that no longer matches, and --write-binary brings it back in step.
TEST_F(LevelImportTest, TheCompactFileStaysInStepWithTheJson) {
  const fs::path level = folder_ / "shapes";
  std::string out;
  ASSERT_EQ(RunTool(kShapes + " --id shapes --triangles 80 --resolution 300 --out-dir " + level.string(), &out), 0) << out;
  const fs::path json = level / "preset.json", binary = level / "preset.bin";
  // Both files are kept in memory, as the steps below overwrite them on disk.
  const std::string jsonText = FileText(json), binaryBytes = FileText(binary);
  ASSERT_FALSE(binaryBytes.empty());

  // Writing the binary again from an unchanged JSON must give the same bytes, or the comparison
  // would report files as stale for no reason.
  ASSERT_EQ(RunTool("--write-binary " + json.string(), &out), 0) << out;
  EXPECT_EQ(FileText(json), jsonText);
  EXPECT_EQ(FileText(binary), binaryBytes);

  // Edited by hand: one colour changes in the JSON only.
  auto edited = nlohmann::json::parse(jsonText);
  // dump may lay the text out differently from the tool, so the final comparison is with this dump
  // and not with jsonText.
  edited["triangles"][0]["color"]["r"] = 0.125;
  std::string error;
  ASSERT_TRUE(WriteTextFile(json.string(), edited.dump(1), error)) << error;
  EXPECT_EQ(RunTool("--check " + json.string(), &out), 1);
  EXPECT_NE(out.find("preset.bin is stale"), std::string::npos) << out;
  // Twenty bytes end inside the header, so this file is unreadable rather than merely out of date,
  // and the message must tell the two apart.
  ASSERT_TRUE(WriteTextFile(binary.string(), binaryBytes.substr(0, 20), error)) << error;
  EXPECT_EQ(RunTool("--check " + json.string(), &out), 1);
  EXPECT_NE(out.find("cannot be read: header: truncated"), std::string::npos) << out;

  // The cut file is still in place here, so this also shows that an unreadable binary can be
  // replaced.
  ASSERT_EQ(RunTool("--write-binary " + json.string(), &out), 0) << out;
  EXPECT_EQ(RunTool("--check " + json.string(), &out), 0) << out;
  EXPECT_EQ(FileText(json), edited.dump(1)) << "the JSON is left as it is";
  EXPECT_EQ(RunTool("--write-binary " + (folder_ / "none.json").string(), &out), 1);
  EXPECT_NE(out.find("FAILED"), std::string::npos);
}

}  // namespace
}  // namespace plenora::levelimport

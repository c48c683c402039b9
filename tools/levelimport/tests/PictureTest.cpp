/*
 * Checks how a picture file turns into pixels and then into an outline: loading, clearing a plain
 * background, and the text reported for misleading input. The fixture writes SVG text, PNG headers
 * or cairo drawings into a temporary folder and hands back their paths, which go to LoadPicture
 * or, through ImportOptions, to ImportPicture. KeyOutBackground changes the loaded picture in
 * place and returns the share it cleared. Problems come back through the error string or the list
 * of warnings.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "LevelImport.h"
#include "Picture.h"

namespace plenora::levelimport {
namespace {

namespace fs = std::filesystem;

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keeps tests that run in parallel out of each other's folder, which
    // TearDown deletes whole.
    folder_ = fs::temp_directory_path() / ("plenora-picture-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string File(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned. Binary mode keeps the bytes of the PNG headers unchanged.
    std::ofstream(folder_ / name, std::ios::binary) << text;
    return (folder_ / name).string();
  }
  // A disc of `disc` on a ground of `ground`, opaque, 200 x 160.
  std::string Photo(const std::string& name, double ground, bool twoGrounds = false) const {
    // RGB24 carries no alpha, so the picture loads fully opaque and its ground has to be found by
    // colour.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 160);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, ground, ground, ground);
    cairo_paint(cr);
    if (twoGrounds) {
      cairo_set_source_rgb(cr, 0, 0, 1);
      // The right half turns blue, with the seam running behind the disc's centre, so the border
      // has no single colour.
      cairo_rectangle(cr, 100, 0, 100, 160);
      cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
    // 7 radians is more than a full turn (about 6.28), so the circle closes.
    cairo_arc(cr, 100, 80, 50, 0, 7);
    cairo_fill(cr);
    cairo_destroy(cr);
    const std::string path = (folder_ / name).string();
    EXPECT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
    return path;
  }
  fs::path folder_;
};

TEST_F(PictureTest, AnOpaquePictureOnAPlainGroundLosesTheGround) {
  std::string error;
  auto picture = LoadPicture(Photo("disc.png", 0.97), 200, error);
  ASSERT_TRUE(picture) << error;
  const double share = KeyOutBackground(*picture);
  // The disc covers about 7854 of 32000 pixels, which leaves a share near 0.755. The tolerance,
  // 640 pixels, absorbs the blended rim.
  EXPECT_NEAR(share, 1 - 3.14159 * 50 * 50 / (200 * 160), 0.02);
  // The working size equals the picture's width, so these are the drawing's own pixels: one near a
  // corner, one at the disc's centre.
  EXPECT_EQ(picture->At(2, 2).a, 0.0f);
  EXPECT_EQ(picture->At(100, 80).a, 1.0f);

  // Two grounds, or a picture that is transparent already: nothing to key out.
  auto split = LoadPicture(Photo("split.png", 1.0, true), 200, error);
  ASSERT_TRUE(split) << error;
  EXPECT_EQ(KeyOutBackground(*split), 0);
  // A copy of the picture already keyed above; its cleared ground is what makes a second pass
  // return 0.
  auto keyed = *picture;
  EXPECT_EQ(KeyOutBackground(keyed), 0);

  // The import takes the disc's outline; --keep-background keeps the rectangle.
  ImportOptions options;
  options.source = Photo("import.png", 0.97);
  options.resolution = 200;
  options.mesh.triangles = 60;
  ImportStats stats;
  const auto disc = ImportPicture(options, error, &stats);
  ASSERT_TRUE(disc) << error;
  EXPECT_GT(stats.keyedOut, 0.5);
  EXPECT_NEAR(disc->totalBounds.z, disc->totalBounds.w, 0.05) << "round, not 5:4";
  // Only this flag changes between the two imports, so the different outline can come from nothing
  // else.
  options.keepBackground = true;
  const auto rectangle = ImportPicture(options, error, &stats);
  ASSERT_TRUE(rectangle) << error;
  // The full picture is 200 x 160, hence 200 / 160 = 1.25.
  EXPECT_NEAR(rectangle->totalBounds.z / rectangle->totalBounds.w, 1.25, 0.01);
}

TEST_F(PictureTest, MisleadingPicturesGetAMessageThatSaysWhatIsWrong) {
  const std::string square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="red"/></svg>)";
  // A PNG header claiming 30000 x 30000 pixels.
  std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30\x08\x06\0\0\0", 29);
  // One whose width times height does not fit in 64 bits.
  std::string widest("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\xff\xff\xff\xff\xff\xff\xff\xff\x08\x06\0\0\0", 29);
  // Building the table writes the files, so every row's input exists before the first load.
  const struct {
    const char* name;
    std::string path;
    bool loads;
    const char* says;  // in the error, or in a warning when it loads
  } cases[] = {
      {"an SVG named .png", File("drawing.png", square), true, "holds SVG, not what its name says"},
      {"a huge PNG", File("huge.png", huge), false, "is 30000 x 30000 pixels, too large to read"},
      {"the widest PNG", File("widest.png", widest), false, "is 4294967295 x 4294967295 pixels, too large to read"},
      {"a missing linked image", File("linked.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"><image xlink:href="file://nowhere/cat.png" width="10" height="10"/></svg>)"),
       false, "draws nothing: its image nowhere/cat.png cannot be loaded"},
      {"a linked image beside a drawing", File("half.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="5" height="5"/><image href="gone.png" width="10" height="10"/></svg>)"),
       true, "refers to the image gone.png, which cannot be loaded"},
      {"no size at all", File("sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect x="0" y="0" width="300" height="150" fill="red"/></svg>)"),
       true, "has no width, height or viewBox: sized by what it draws (300 x 150 units)"},
      {"not a picture", File("notes.svg", "plain words"), false, "is not an SVG, PNG or JPEG file"},
  };
  for (const auto& c : cases) {
    // Fresh for each row, so a message from one case cannot satisfy the next.
    std::string error;
    std::vector<std::string> warnings;
    const auto picture = LoadPicture(c.path, 400, error, &warnings);
    EXPECT_EQ(picture.has_value(), c.loads) << c.name << ": " << error;
    // Error and warnings are joined, so one search serves rows that fail and rows that load with a
    // complaint.
    std::string said = error;
    for (const auto& w : warnings) said += "\n" + w;
    EXPECT_NE(said.find(c.says), std::string::npos) << c.name << ": " << said;
    if (picture && std::string(c.name) == "no size at all") {
      // The 300 x 150 drawing is scaled until its longer side is 400: 150 * 400 / 300 gives the
      // height of 200.
      EXPECT_EQ(picture->Width(), 400);
      EXPECT_EQ(picture->Height(), 200);
      EXPECT_EQ(picture->At(399, 199).a, 1.0f) << "the whole drawing, at the working size";
    }
  }
}

}  // namespace
}  // namespace plenora::levelimport

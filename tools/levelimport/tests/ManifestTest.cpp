/*
 * Runs the built import tool as a separate process on a small temporary assets folder, then judges
 * it by its exit code, its printed lines and the files it leaves. SetUp writes a starting
 * configuration and copies in two pictures, each test calls RunTool with arguments that Tool
 * points at that folder, and Json reads the results back. Runs within one test build on each
 * other: a later import meets the levels an earlier one registered, so their order matters. In
 * these tests exit code 2 goes with arguments that do not fit together, and 1 with an import,
 * entry or manifest that is refused or fails.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "LevelFiles.h"

namespace plenora::levelimport {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(PLENORA_SOURCE_DIR) / "tools/levelimport/tests/fixtures";

// Returns the tool's exit code, or -1 if it could not be started or did not exit normally. Error
// output is merged into `output`, so a test can look for a message without knowing which stream it
// came from. The arguments reach the shell unquoted, so paths in them must not hold spaces or
// shell characters.
int RunTool(const std::string& arguments, std::string& output) {
  const std::string command = std::string(LEVELIMPORT_TOOL) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  output.clear();
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) output += buffer;
  const int status = pipe ? pclose(pipe) : -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A small assets folder: two pictures, one map block and one daily month, as the build has them.
class ManifestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run side by side out of each other's
    // folder.
    assets_ = fs::temp_directory_path() / ("plenora-manifest-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed may have left a folder of the same name, and its levels would be
    // refused as existing already.
    fs::remove_all(assets_);
    fs::create_directories(assets_ / "art");
    fs::create_directories(assets_ / "settings");
    fs::copy_file(kFixtures / "shapes.svg", assets_ / "art/shapes.svg");
    fs::copy_file(kFixtures / "corners.svg", assets_ / "art/corners.svg");
    // The one month starts with a single level on day 1. Its dates are 25920000000000 apart, which
    // is 30 days of 864000000000 ticks, so the end is the start of the 31st day.
    Write("settings/ContentSettings.json", R"({"availableLevels": ["levels/old/level.json"],
      "dailyChallenges": [{"monthId": 12, "id": 1, "levelIds": ["old"], "beginDate": 639316800000000000,
                           "endDate": 639342720000000000, "monthIcon": "levels/old/icon.png", "cups": ["", "", ""]}]})");
    // Block 1 holds three levels and block 2 opens after two of them. The manifest test adds a
    // fourth level to block 1 to see that threshold move.
    Write("default-game-config.json", R"({"style": "default", "levels_progression": {"name": "default", "blocks": [
      {"name": "1", "completeLevelsRequired": 0, "levels": [{"id": "a", "type": "Default", "countKeys": 0, "isHaveGift": false},
                                                          {"id": "b", "type": "Default", "countKeys": 0, "isHaveGift": false},
                                                          {"id": "c", "type": "Default", "countKeys": 0, "isHaveGift": false}]},
      {"name": "2", "completeLevelsRequired": 2, "levels": [{"id": "d", "type": "Default", "countKeys": 1, "isHaveGift": false}]}]},
      "hint_1_price": 30})");
  }
  void TearDown() override { fs::remove_all(assets_); }
  // ASSERT_TRUE leaves only this function, so after a failed write the calling test still goes on
  // and may report further failures.
  void Write(const std::string& name, const std::string& text) {
    std::string error;
    ASSERT_TRUE(WriteTextFile((assets_ / name).string(), text, error)) << error;
  }
  // Each call reads the file afresh and returns its own copy, so a value kept from before a run
  // can be compared with the file after it.
  nlohmann::json Json(const std::string& name) const {
    std::string text, error;
    EXPECT_TRUE(ReadTextFile((assets_ / name).string(), text, error)) << error;
    return nlohmann::json::parse(text);
  }
  std::string Tool(const std::string& arguments) const { return arguments + " --assets " + assets_.string(); }
  fs::path assets_;
};

TEST_F(ManifestTest, ImportsAndRegistersEveryGoodEntryInOrderAndNamesTheBadOnes) {
  // Five good entries come first, then seven bad ones. Day 2 stands before day 1 so that sorting
  // by day shows, and old2 goes into a block that exists while block 3 has yet to be made.
  Write("new.json", R"([
    {"art": "art/shapes.svg", "id": "sun", "name": "太阳", "triangles": 40, "block": "3"},
    {"art": "art/corners.svg", "id": "moon", "name": "月亮", "triangles": 30, "block": "3", "hint": "夜"},
    {"art": "art/corners.svg", "id": "day2", "name": "二", "triangles": 20, "month": "2027-01", "day": 2},
    {"art": "art/shapes.svg", "id": "day1", "name": "一", "triangles": 20, "month": "2027-01", "day": 1, "colours": 2},
    {"art": "art/shapes.svg", "id": "old2", "name": "旧", "triangles": 20, "block": "1", "segments": 2, "seed": 4},
    {"art": "art/missing.svg", "id": "gone", "name": "无", "triangles": 40, "block": "3"},
    {"art": "art/shapes.svg", "id": "sun", "name": "again", "triangles": 40, "block": "3"},
    {"art": "art/shapes.svg", "id": "../up", "name": "x", "triangles": 40, "block": "3"},
    {"art": "art/shapes.svg", "id": "both", "name": "x", "triangles": 40, "block": "3", "month": "2027-01", "day": 3},
    {"art": "art/shapes.svg", "id": "few", "name": "x", "triangles": 2, "block": "3"},
    {"art": "art/shapes.svg", "id": "typo", "name": "x", "triangles": 40, "blok": "3"},
    {"id": "noart", "name": "x", "triangles": 40, "block": "3"}
  ])");
  std::string out;
  // The exit code is 1 because some entries fail, yet the five good ones are still imported and
  // registered, as the checks below require.
  EXPECT_EQ(RunTool(Tool("--manifest " + (assets_ / "new.json").string() + " --register"), out), 1) << out;
  const struct {
    const char* line;
    const char* says;
  } lines[] = {
      {"sun:", "check ok"},
      {"moon:", "check ok"},
      {"old2:", "2 segments"},
      {"gone:", "missing.svg"},
      {"sun: FAILED", "listed twice"},
      {"../up: FAILED", "the id may hold only"},
      {"both: FAILED", "either \"block\" or \"month\""},
      {"few: FAILED", "\"triangles\" must be a whole number from 10"},
      {"typo: FAILED", "unknown key \"blok\""},
      {"noart: FAILED", "\"art\" is missing"},
      {"total:", "12 pictures, 5 imported, 7 failed"},
  };
  for (const auto& l : lines) {
    // This takes the first match, so "sun:" finds the imported entry and "sun: FAILED" the later
    // duplicate. The match must exist before substr, which would throw on npos.
    const size_t at = out.find(l.line);
    ASSERT_NE(at, std::string::npos) << l.line << "\n" << out;
    // The search stops at the end of the line, so a message printed for another entry cannot
    // satisfy this one.
    EXPECT_NE(out.substr(at, out.find('\n', at) - at).find(l.says), std::string::npos) << l.line << "\n" << out;
  }
  for (const char* id : {"sun", "moon", "day1", "day2", "old2"}) {
    for (const char* file : {"preset.json", "preset.bin", "level.json", "icon.png"}) {
      EXPECT_TRUE(fs::exists(assets_ / "levels" / id / file)) << id << "/" << file;
    }
  }
  EXPECT_EQ(Json("levels/moon/level.json")["hintText"], "夜");

  const nlohmann::json settings = Json("settings/ContentSettings.json");
  // New levels follow the old one in manifest order, except that the daily ones are put in day
  // order: day1 comes before day2.
  EXPECT_EQ(settings["availableLevels"],
            nlohmann::json({"levels/old/level.json", "levels/sun/level.json", "levels/moon/level.json",
                            "levels/day1/level.json", "levels/day2/level.json", "levels/old2/level.json"}));
  ASSERT_EQ(settings["dailyChallenges"].size(), 2u);
  const nlohmann::json& january = settings["dailyChallenges"][1];
  EXPECT_EQ(january["levelIds"], nlohmann::json({"day1", "day2"})) << "by day, not by manifest order";
  EXPECT_EQ(january["monthId"], 1);
  // The month's id is the next after the existing 1, while monthId is the calendar month.
  EXPECT_EQ(january["id"], 2);
  // 1 January 2027 is 31 days after 1 December 2026; the month ends where its last day begins.
  EXPECT_EQ(january["beginDate"], 639316800000000000LL + 31 * 864000000000LL);
  EXPECT_EQ(january["endDate"], january["beginDate"].get<long long>() + 30 * 864000000000LL);
  // The icon comes from the level of the month's first day, not from the entry listed first.
  EXPECT_EQ(january["monthIcon"], "levels/day1/icon.png");
  EXPECT_EQ(january["cups"], nlohmann::json({"", "", ""}));

  const nlohmann::json config = Json("default-game-config.json");
  EXPECT_EQ(config["hint_1_price"], 30) << "the rest of the configuration stays";
  const nlohmann::json& blocks = config["levels_progression"]["blocks"];
  ASSERT_EQ(blocks.size(), 3u);
  // A level added to an existing block goes to its end, so the levels before it keep their places.
  EXPECT_EQ(blocks[0]["levels"].back()["id"], "old2");
  EXPECT_EQ(blocks[2]["name"], "3");
  // Block 1 grew to 4 levels: block 2 now opens after 3, and block 3 one level before block 2's end.
  EXPECT_EQ(blocks[1]["completeLevelsRequired"], 3);
  EXPECT_EQ(blocks[2]["completeLevelsRequired"], 3);
  EXPECT_NE(out.find("block 2 now opens after 3 levels (was 2), as block 1 grew"), std::string::npos) << out;
  ASSERT_EQ(blocks[2]["levels"].size(), 2u);
  // The manifest gave no type or keys for this level, so these are the defaults for a new entry.
  EXPECT_EQ(blocks[2]["levels"][0], nlohmann::json({{"id", "sun"}, {"type", "Default"}, {"countKeys", 0}, {"isHaveGift", false}}));
  EXPECT_EQ(blocks[2]["levels"][1]["id"], "moon");

  // Again: every level exists now and is refused, unless replaced, which keeps its place.
  Write("again.json", R"([{"art": "art/shapes.svg", "id": "sun", "name": "太阳", "triangles": 60, "block": "3"}])");
  // Without --replace an existing id is refused even though its triangle count has changed.
  EXPECT_EQ(RunTool(Tool("--manifest " + (assets_ / "again.json").string() + " --register"), out), 1);
  EXPECT_NE(out.find("sun: FAILED: the level exists already"), std::string::npos) << out;
  EXPECT_EQ(RunTool(Tool("--manifest " + (assets_ / "again.json").string() + " --register --replace"), out), 0) << out;
  // Replacing must not add a second entry or move the first one: both files are compared with the
  // copies read before this run.
  EXPECT_EQ(Json("default-game-config.json")["levels_progression"], config["levels_progression"]);
  EXPECT_EQ(Json("settings/ContentSettings.json"), settings);
}

TEST_F(ManifestTest, ASingleImportIsRegisteredOnlyInItsOwnFolderAndNeverOverAnotherLevel) {
  const std::string picture = (assets_ / "art/corners.svg").string();
  std::string out;
  // The folder's name differs from the id, which is refused even without --register.
  EXPECT_EQ(RunTool(Tool(picture + " --id corners --triangles 20 --out-dir " + (assets_ / "levels/other").string()), out), 2);
  EXPECT_NE(out.find("its name must be the id 'corners'"), std::string::npos) << out;
  // Here the folder's name is right, but it lies outside levels, which matters once the level is
  // to be registered.
  EXPECT_EQ(RunTool(Tool(picture + " --id corners --triangles 20 --block 2 --register --out-dir " +
                     (assets_ / "corners").string()), out), 2);
  EXPECT_NE(out.find("a registered level lives in"), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(assets_ / "levels/other")) << "nothing written";
  EXPECT_EQ(RunTool(Tool(picture + " --id corners --triangles 20 --register"), out), 2) << "no block or month";

  ASSERT_EQ(RunTool(Tool(picture + " --id corners --triangles 20 --block 2 --type Rewarded --keys 1 --register"), out), 0) << out;
  // Block 2 already holds "d" at index 0, so the new level is at index 1.
  const nlohmann::json entry = Json("default-game-config.json")["levels_progression"]["blocks"][1]["levels"][1];
  EXPECT_EQ(entry, nlohmann::json({{"id", "corners"}, {"type", "Rewarded"}, {"countKeys", 1}, {"isHaveGift", false}}));
  // Taken before the two refused imports, to show that neither of them touches the level already
  // written.
  const std::string before = Json("levels/corners/level.json").dump();
  EXPECT_EQ(RunTool(Tool(picture + " --id corners --name Other --triangles 20 --block 2 --register"), out), 1);
  EXPECT_NE(out.find("already (--replace overwrites it)"), std::string::npos) << out;
  EXPECT_EQ(RunTool(Tool(picture + " --id corners --name Other --triangles 20 --out-dir " + (assets_ / "levels/corners").string()), out), 1)
      << "a plain import does not overwrite a level either";
  EXPECT_EQ(Json("levels/corners/level.json").dump(), before);
  EXPECT_EQ(RunTool(Tool(picture + " --id corners --name Other --triangles 20 --block 2 --register --replace"), out), 0) << out;
  EXPECT_EQ(Json("levels/corners/level.json")["displayedName"], "Other");
  // Still two levels, "d" and "corners": the replaced level was not added again.
  EXPECT_EQ(Json("default-game-config.json")["levels_progression"]["blocks"][1]["levels"].size(), 2u);

  // A daily level goes on its day; a day that would leave a gap is refused.
  EXPECT_EQ(RunTool(Tool(picture + " --id late --triangles 20 --month 2026-12 --day 4 --register"), out), 1);
  EXPECT_NE(out.find("would leave a gap"), std::string::npos) << out;
  ASSERT_EQ(RunTool(Tool(picture + " --id second --triangles 20 --month 2026-12 --day 2 --register"), out), 0) << out;
  EXPECT_EQ(Json("settings/ContentSettings.json")["dailyChallenges"][0]["levelIds"], nlohmann::json({"old", "second"}));
}

// The preview shows a failing import too (that is when it is needed), the contact sheet every
// checked picture.
TEST_F(ManifestTest, SheetsShowAnImportAndTheCheckedLevels) {
  const std::string picture = (assets_ / "art/shapes.svg").string();
  const fs::path preview = assets_ / "preview.png", sheet = assets_ / "sheet.png";
  std::string out;
  // Packing 600 triangles into one segment makes markers overlap where the board frames it, so the
  // check fails, but the preview must be drawn all the same.
  EXPECT_EQ(RunTool(Tool(picture + " --id crowd --triangles 600 --segments 1 --preview " + preview.string() +
                         " --out-dir " + (assets_ / "levels/crowd").string()), out), 1) << out;
  EXPECT_NE(out.find("when the board frames it"), std::string::npos) << out;
  // For a file it cannot read cairo returns an error surface whose width and height are 0, so a
  // missing sheet fails the size comparison instead of crashing.
  auto size = [](const fs::path& png) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    const std::pair<int, int> wh{cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
    cairo_surface_destroy(s);
    return wh;
  };
  // Four tiles at three to a row take two rows: 1080 wide and 2 * 388 = 776 high.
  EXPECT_EQ(size(preview), std::make_pair(3 * 360, 2 * (360 + 28))) << "source, result and report; one segment";
  EXPECT_FALSE(fs::exists(assets_ / "levels/crowd")) << "a failed import writes no level";

  // These two imports have to succeed, since the check below reads the presets they write.
  ASSERT_EQ(RunTool(Tool(picture + " --id a1 --triangles 40 --register --block 1"), out), 0) << out;
  ASSERT_EQ(RunTool(Tool(picture + " --id a2 --triangles 60 --register --block 1"), out), 0) << out;
  const std::string presets = (assets_ / "levels/a1/preset.json").string() + " " + (assets_ / "levels/a2/preset.json").string();
  EXPECT_EQ(RunTool("--check " + presets + " --contact-sheet " + sheet.string(), out), 0) << out;
  EXPECT_NE(out.find("2 pictures"), std::string::npos) << out;
  // Two levels side by side in one row: 440 wide and 248 high.
  EXPECT_EQ(size(sheet), std::make_pair(2 * 220, 1 * (220 + 28)));
}

TEST_F(ManifestTest, AManifestThatIsNoListIsRefusedAsAWhole) {
  // This is valid JSON but an object instead of an array, so the refusal is about the manifest's
  // shape and not its syntax.
  Write("bad.json", R"({"art": "art/shapes.svg"})");
  std::string out;
  EXPECT_EQ(RunTool(Tool("--manifest " + (assets_ / "bad.json").string()), out), 1);
  EXPECT_NE(out.find("a manifest is a JSON array"), std::string::npos) << out;
  EXPECT_EQ(RunTool(Tool("--manifest " + (assets_ / "none.json").string()), out), 1);
  EXPECT_NE(out.find("cannot open"), std::string::npos) << out;
}

}  // namespace
}  // namespace plenora::levelimport

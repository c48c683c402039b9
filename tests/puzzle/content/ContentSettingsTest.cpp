/*
 * Loads ContentSettings from a small asset folder written on the spot and checks how far damage
 * spreads. A bad entry in a list is logged and left out, and its neighbours survive. When the
 * settings file itself is missing, torn or has a field of the wrong type, Load still returns an
 * object, but an empty one. Each test writes its settings file first, then opens a log capture,
 * then loads, so that the messages of the load can be checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/platform/assets/AssetLoader.h"
#include "puzzle/content/ContentSettings.h"

namespace plenora {
namespace {

namespace fs = std::filesystem;

class ContentSettingsTest : public ::testing::Test {
 protected:
  // The folder carries the name of the running test, so tests do not share files. The comma
  // expression creates it before its path goes to the loader, which relies on root being declared
  // ahead of assets. The level files are one good, one without an id, one cut off in the middle
  // and one repeating the first id.
  ContentSettingsTest()
      : root(fs::temp_directory_path() / ("plenora-content-settings-" +
                                          std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
        assets((fs::create_directories(root), root)) {
    Write("levels/good/level.json", R"({"id": "good", "displayedName": "Good", "puzzleReference": "levels/good/preset.json"})");
    Write("levels/noid/level.json", R"({"displayedName": "No id"})");
    Write("levels/torn/level.json", R"({"id": "torn", "displayedName": )");
    Write("levels/again/level.json", R"({"id": "good", "displayedName": "Good again"})");
  }
  ~ContentSettingsTest() override { fs::remove_all(root); }

  // Replaces an existing file, so a loop can rewrite the settings on every pass.
  void Write(const std::string& address, const std::string& content) {
    fs::create_directories((root / address).parent_path());
    std::ofstream(root / address, std::ios::binary) << content;
  }

  fs::path root;
  engine::AssetLoader assets;
};

TEST_F(ContentSettingsTest, ABrokenEntryCostsOnlyItself) {
  Write("settings/ContentSettings.json", R"({
    "tutorialHandTemplate": "templates/TutorialHand",
    "tutorialLevels": ["levels/good/level.json"],
    "availableLevels": ["levels/good/level.json", "levels/missing/level.json", "levels/noid/level.json",
                        "levels/torn/level.json", 42, "../secret.json", "levels/again/level.json"],
    "dailyChallenges": [{"id": 1, "levelIds": ["good"]}, {"id": 2, "beginDate": "yesterday"}, {"id": 3}],
    "dailyChallengeTutorialLevelId": "good"})");
  engine::LogCapture log;
  const auto settings = ContentSettings::Load(assets);
  // Of seven entries one is left. The others are a missing file, a record without an id, torn
  // JSON, a number, a path that climbs out of the folder and a repeated id.
  ASSERT_EQ(settings->availableLevels.size(), 1u);
  EXPECT_EQ(settings->availableLevels[0].ID(), "good");
  EXPECT_EQ(settings->availableLevels[0].PuzzleReference(), "levels/good/preset.json");  // the first of its id
  EXPECT_TRUE(log.Contains("level 'levels/again/level.json' is left out: 'availableLevels' already holds a level with id 'good'"));
  // The same level may stand in both lists, as ids have to be unique within one list.
  ASSERT_EQ(settings->tutorialLevels.size(), 1u);
  EXPECT_EQ(settings->tutorialHandTemplate, "templates/TutorialHand");
  EXPECT_EQ(settings->dailyChallengeTutorialLevelId, "good");
  ASSERT_EQ(settings->dailyChallenges.size(), 2u);
  // The challenge with id 2 has a bad date and drops out, so id 3 moves up to position 1. The log
  // names the dropped one by its position in the file, counted from 0.
  EXPECT_EQ(settings->dailyChallenges[1].Id(), 3);
  for (const char* named : {"levels/missing/level.json", "levels/noid/level.json", "levels/torn/level.json", "42",
                            "../secret.json", "daily challenge 1"}) {
    EXPECT_TRUE(log.Contains(named)) << named;
  }
}

TEST_F(ContentSettingsTest, UnreadableSettingsGiveEmptyContent) {
  // A wrong type in a field of the settings empties everything: the third text loses its good
  // level because of the template.
  for (const char* text : {"", "[1, 2]", R"({"tutorialHandTemplate": 5, "availableLevels": ["levels/good/level.json"]})",
                           R"({"availableLevels": "levels/good/level.json"})"}) {
    Write("settings/ContentSettings.json", text);
    engine::LogCapture log;
    const auto settings = ContentSettings::Load(assets);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->availableLevels.empty()) << text;
    EXPECT_FALSE(log.Lines().empty()) << text;
  }
  // A missing file ends the same way as an unreadable one.
  fs::remove(root / "settings/ContentSettings.json");
  engine::LogCapture log;
  EXPECT_TRUE(ContentSettings::Load(assets)->availableLevels.empty());
  EXPECT_TRUE(log.Contains("ContentSettings"));
}

}  // namespace
}  // namespace plenora

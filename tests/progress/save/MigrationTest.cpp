/*
 * Checks how a loaded save is brought up to the running version. The table test covers the
 * decision alone: it feeds a stored version, the first-launch flag and a target version to
 * IsMigrationRequired. The Migrate tests then build old saves from JSON text, call Migrate() and
 * look at the tutorials and the level count it leaves. They run in a temporary data folder because
 * Migrate() also writes the result to disk.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SaveTestSupport.h"

using namespace plenora;
using plenora::testing::DataFolderTest;

namespace {

struct VersionCase {
  const char* stored;
  bool isFirstLaunch;
  const char* target;
  bool required;
};

class MigrationRequired : public ::testing::TestWithParam<VersionCase> {};

TEST_P(MigrationRequired, ComparesPartByPartOverTheShorterVersion) {
  const auto& c = GetParam();
  // An empty stored version goes in as "version":"", so the key is present but blank.
  auto inv = Inventory::DeserializeWithData(std::string(R"({"version":")") + c.stored +
                                            R"(","isFirstLaunch":)" + (c.isFirstLaunch ? "true" : "false") + "}");
  EXPECT_EQ(inv->IsMigrationRequired(c.target), c.required) << c.stored << " -> " << c.target;
}

// With a blank version the first-launch flag decides: a new player has nothing to convert, an old
// save needs every step. Text without numbers, such as x.y, counts as older than 1.0.6, while a
// suffix as in 1.0.6-beta does not make a version older.
INSTANTIATE_TEST_SUITE_P(Cases, MigrationRequired,
                         ::testing::Values(VersionCase{"2.0.0", false, "1.0.8", false},
                                           VersionCase{"1.0.7", false, "1.0.8", true},
                                           VersionCase{"1.0.7", false, "1.0.6", false},
                                           VersionCase{"1.0.8", false, "1.0.8", false},
                                           VersionCase{"1.0.10", false, "1.0.8", false},  // numbers, not text
                                           VersionCase{"1.0", false, "1.0.8", false},     // equal over "1.0"
                                           VersionCase{"", false, "1.0.4", true},
                                           VersionCase{"", false, "1.0.8", true},
                                           VersionCase{"", true, "1.0.8", false},
                                           VersionCase{"1.0.6-beta", false, "1.0.6", false},
                                           VersionCase{"x.y", false, "1.0.6", true}));

using Migrate = DataFolderTest;

TEST_F(Migrate, AnUnversionedOldSaveGetsEveryMigration) {
  auto inv = Inventory::DeserializeWithData(
      R"({"isFirstLaunch":false,"isTutorialComplete":true,"completedTutorials":["hint_and_undo"],)"
      R"("completedLevels":["a","b"],"totalLevelsCompleteCount":9,)"
      R"("levelsProgress":{"c":{"completedSegments":1,"openSegmentLines":[4,5]}}})");
  inv->Migrate();
  for (const char* id : {"onboarding", "collection", "zoom", "dynamic_undo", "dynamic_double_tap", "undo", "hint"})
    EXPECT_TRUE(inv->IsTutorialComplete(id)) << id;
  // The stored 9 gives way to the two entries of completedLevels.
  EXPECT_EQ(inv->TotalLevelsCompleteCount(), 2);
  // Reading the file instead of inv shows that Migrate() saved its work.
  const auto migrated = Inventory::Deserialize(Inventory::DataPath());
  EXPECT_EQ(migrated->Version(), inv->Version());
  EXPECT_EQ(migrated->GetPuzzleSave("c").openSegmentLines, (std::vector<int>{4, 5})) << "progress is left alone";
}

TEST_F(Migrate, From107OnlyTheLastMigrationRuns) {
  auto inv = Inventory::DeserializeWithData(
      R"({"version":"1.0.7","isFirstLaunch":false,"isTutorialComplete":true,"completedTutorials":["hint_and_undo"],)"
      R"("completedLevels":["a"],"totalLevelsCompleteCount":9})");
  inv->Migrate();
  EXPECT_TRUE(inv->IsTutorialComplete("hint"));
  EXPECT_TRUE(inv->IsTutorialComplete("collection"));
  EXPECT_FALSE(inv->IsTutorialComplete("onboarding"));  // 1.0.6 did not run
  // Still 9 with one completed level, so the recount belongs to a step that 1.0.7 is already past.
  EXPECT_EQ(inv->TotalLevelsCompleteCount(), 9);
}

TEST_F(Migrate, ARecentSaveOnlyGetsTheVersion) {
  auto inv = Inventory::DeserializeWithData(
      R"({"version":"2.0.0","isFirstLaunch":false,"completedTutorials":["hint_and_undo"],"totalLevelsCompleteCount":9})");
  inv->Migrate();
  // No step runs, so the old "hint_and_undo" entry is not turned into "hint".
  EXPECT_FALSE(inv->IsTutorialComplete("hint"));
  EXPECT_EQ(inv->TotalLevelsCompleteCount(), 9);
}

}  // namespace

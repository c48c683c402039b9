/*
 * Takes the save file through its whole life: the encoding on disk, the order of keys, a full save
 * read back, and damaged or partial data. Inventory::Load reads from Inventory::DataPath() inside
 * the temporary folder, so a test that needs a certain file writes it there first;
 * DeserializeWithData takes JSON text directly. Damage has two outcomes. A value of the wrong type
 * makes Load set the old bytes aside and start fresh, while a broken list of open lines costs that
 * list and leaves the rest of the save in place.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/AppVersion.h"
#include "progress/IsoDateTime.h"
#include "progress/SaveFileError.h"
#include "SaveTestSupport.h"

using namespace plenora;
using plenora::testing::DataFolderTest;

namespace {

using SaveFile = DataFolderTest;

// The exact text of a brand new save. It is compared as a string, so key order and default values
// both count: a new key or a changed default in the save has to be repeated here. The version is
// passed in because it follows the build.
std::string FreshJson(const std::string& version) {
  return R"({"completedLevels":[],"unlockedChallengeLevels":[],"completedTutorials":[],"levelsProgress":{},)"
         R"("dailyStars":{},"dailyStarsNum":{},"version":")" + version +
         R"(","hintsCount":3,"totalLevelsCompleteCount":0,"isTutorialComplete":false,"isRateAppShown":false,)"
         R"("isMusicEnabled":true,"isSoundsEnabled":true,"isHapticEnabled":true,"isFirstLaunch":true,)"
         R"("isChallengeUnlocked":false,"userRank":0,"userExperience":0,"undoTutorialImpressionsCount":0,)"
         R"("doubleTapTutorialImpressionsCount":0,"firstTimeOpenChallengeDate":null,"money":0,"keys":0,"style":"default"})";
}

TEST_F(SaveFile, FreshInstallWritesDefaultsInKeyOrderWithTheVersion) {
  // Load writes the defaults at once when there is no file, which is why SavedJson() has something
  // to read below.
  auto inventory = Inventory::Load();
  EXPECT_EQ(inventory->HintsCount(), 3);
  EXPECT_TRUE(inventory->IsFirstLaunch());
  EXPECT_EQ(inventory->LevelNumber(), 1);
  EXPECT_EQ(SavedJson(), FreshJson(std::string(engine::AppVersion())));
}

TEST_F(SaveFile, FileIsBase64OfUtf16LittleEndianJson) {
  Inventory::Load();
  const std::string file = Read(Inventory::DataPath());
  // The bytes 7B 00 22 00 63 00 give exactly these eight characters, three bytes to every four. A
  // byte-order mark would shift them all.
  ASSERT_EQ(file.substr(0, 8), "ewAiAGMA");  // '{', '"', 'c' as UTF-16LE, no byte-order mark
  EXPECT_EQ(file.find_first_of("\r\n"), std::string::npos);
}

TEST_F(SaveFile, ReadsASaveWrittenByAnotherBuild) {
  const std::string fixture = Read(std::filesystem::path(PLENORA_SOURCE_DIR) / "tests/progress/save/fixtures/other_build_GameData");
  Write(Inventory::DataPath(), fixture);
  engine::LogCapture log;
  auto inv = Inventory::Load();
  // A failed read does not throw, it hands back a fresh inventory. Checking the log first tells
  // that case apart from a wrong value further down.
  EXPECT_FALSE(log.Contains("cannot read"));

  EXPECT_TRUE(inv->IsLevelComplete("\xE7\x8C\xAB"));           // a CJK id
  EXPECT_TRUE(inv->IsLevelComplete("fish\xF0\x9F\x90\x9F"));  // beyond the BMP: a surrogate pair in UTF-16
  EXPECT_EQ(inv->CompletedLevelsCount(), 4);
  EXPECT_TRUE(inv->IsChallengeLevelUnlocked("d1"));
  EXPECT_TRUE(inv->IsTutorialComplete("collection"));
  PuzzleSaveData fox;
  ASSERT_TRUE(inv->TryGetPuzzleSave("fox", fox));
  // The counters are given in field order, completedSegments first and totalUndos second.
  EXPECT_EQ(fox, (PuzzleSaveData{2, 5, 1, 0, 3, 4, 1, 2, 6}));
  EXPECT_EQ(inv->GetDailyStarType("d1"), UIChallengeCellStarType::Gem);
  // JSON object keys are strings, so the month is converted to a number on reading; at() throws if
  // it is absent.
  EXPECT_EQ(inv->DailyStarsNum().at(3), 1);
  EXPECT_EQ(inv->HintsCount(), 7);
  EXPECT_EQ(inv->TotalLevelsCompleteCount(), 12);  // 1.0.9 needs no migration: the count stays
  EXPECT_FALSE(inv->IsMusicEnabled());
  EXPECT_FALSE(inv->IsHapticEnabled());
  EXPECT_FALSE(inv->IsFirstLaunch());
  EXPECT_TRUE(inv->IsChallengeUnlocked());
  EXPECT_EQ(inv->UserExperience(), 340);
  EXPECT_EQ(inv->DoubleTapTutorialImpressionsCount(), 2);
  EXPECT_EQ(inv->FirstTimeOpenChallengeDate(), IsoDateTime::Parse("2024-03-05T13:07:09.1234567Z"));
  EXPECT_EQ(inv->Money(), 250);
  EXPECT_EQ(inv->Keys(), 2);
  EXPECT_EQ(inv->Style(), "dark");
  // The version becomes that of the running build even though no migration step was needed.
  EXPECT_EQ(inv->Version(), engine::AppVersion());
}

TEST_F(SaveFile, EverythingWrittenReadsBack) {
  // There is no explicit save call in this test: the changes reach the disk through the setters
  // themselves.
  auto inv = Inventory::Load();
  inv->CompleteLevel("a", true);
  inv->IncreaseLevelTotalZoomsButton("b", true);
  inv->UpdateLevelTotalDeadlocks("b", 4, true);
  inv->UnlockChallengeLevel("d2");
  inv->CompleteTutorial("zoom");
  inv->Money(99);
  inv->Keys(1);
  inv->Style("dark");
  inv->IsSoundsEnabled(false);
  // A half second and no zone suffix, unlike the date in the fixture, which ends in Z.
  inv->FirstTimeOpenChallengeDate(IsoDateTime::Parse("2025-11-02T08:30:00.5"));
  inv->TrackLaunch();

  auto back = Inventory::Deserialize(Inventory::DataPath());
  // Comparing the whole JSON covers every written key. The two checks after it catch a value that
  // both sides have lost alike.
  EXPECT_EQ(back->ToJson(), inv->ToJson());
  EXPECT_TRUE(back->IsLevelComplete("a"));
  EXPECT_EQ(back->GetPuzzleSave("b").totalDeadlocks, 4);
}

// One damaged file: content holds the raw bytes put on disk, reason is a fragment the log must
// contain, and name ends up in the test's name.
struct UnreadableCase {
  const char* name;
  std::string content;
  const char* reason;
};

// WithParamInterface adds GetParam() without a second ::testing::Test base, which TestWithParam
// would bring in beside the one from DataFolderTest.
class UnreadableSave : public DataFolderTest, public ::testing::WithParamInterface<UnreadableCase> {};

// Every failure gives a fresh inventory and a logged reason; the bad bytes are kept beside.
TEST_P(UnreadableSave, GivesAFreshInventoryAndKeepsTheBytes) {
  Write(Inventory::DataPath(), GetParam().content);
  engine::LogCapture log;
  auto inv = Inventory::Load();

  EXPECT_TRUE(log.Contains(GetParam().reason)) << GetParam().name;
  EXPECT_TRUE(inv->IsFirstLaunch());
  EXPECT_EQ(inv->HintsCount(), 3);
  // The fresh inventory has already replaced the bad file, so the next start reads a good one.
  EXPECT_EQ(SavedJson(), FreshJson(std::string(engine::AppVersion())));
  // Compared with the raw content, before any decoding, so the copy holds the original bytes.
  EXPECT_EQ(Read(File("GameData.corrupt")), GetParam().content);
  EXPECT_TRUE(log.Contains("GameData.corrupt"));
}

// The cases go from the outer layer inwards: Base64, JSON syntax, the top-level type, then single
// values. Value errors name the key, with a dotted path inside nested records. 3000000000 is a
// valid JSON number but lies above 2147483647, the largest signed 32-bit value, so it is refused
// instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableSave,
    ::testing::Values(UnreadableCase{"not base64", "@@not base64@@", "cannot read the save file"},
                      UnreadableCase{"not json", ObfuscationUtils::ObfuscateBase64("{\"money\":"), "not JSON"},
                      UnreadableCase{"array", ObfuscationUtils::ObfuscateBase64("[1,2]"), "not a JSON object"},
                      UnreadableCase{"wrong type", ObfuscationUtils::ObfuscateBase64(R"({"money":"lots"})"),
                                     "save key 'money'"},
                      UnreadableCase{"too large", ObfuscationUtils::ObfuscateBase64(R"({"keys":3000000000})"),
                                     "save key 'keys': out of range"},
                      UnreadableCase{"bad date",
                                     ObfuscationUtils::ObfuscateBase64(R"({"firstTimeOpenChallengeDate":"yesterday"})"),
                                     "firstTimeOpenChallengeDate"},
                      UnreadableCase{"bad level record",
                                     ObfuscationUtils::ObfuscateBase64(R"({"levelsProgress":{"a":{"totalUndos":true}}})"),
                                     "levelsProgress.a.totalUndos"},
                      UnreadableCase{"level record not an object",
                                     ObfuscationUtils::ObfuscateBase64(R"({"levelsProgress":{"a":[1]}})"),
                                     "levelsProgress.a': a level record is not an object"},
                      UnreadableCase{"null level id", ObfuscationUtils::ObfuscateBase64(R"({"completedLevels":["a",null]})"),
                                     "save key 'completedLevels': not a string"},
                      UnreadableCase{"fraction", ObfuscationUtils::ObfuscateBase64(R"({"hintsCount":1.5})"),
                                     "save key 'hintsCount': not a whole number"},
                      UnreadableCase{"star not a number", ObfuscationUtils::ObfuscateBase64(R"({"dailyStars":{"d":"x"}})"),
                                     "save key 'dailyStars.d': not a number"},
                      UnreadableCase{"month not a number",
                                     ObfuscationUtils::ObfuscateBase64(R"({"dailyStarsNum":{"march":1}})"),
                                     "key 'march' is not a number"}),
    [](const auto& info) {
      // GoogleTest takes letters, digits and underscores in a test name, so "not base64" becomes
      // "not_base64". Names must stay distinct after this replacement.
      std::string name = info.param.name;
      for (char& c : name) c = c == ' ' ? '_' : c;
      return name;
    });

TEST_F(SaveFile, EmptyFileGivesAFreshInventory) {
  Write(Inventory::DataPath(), "");
  engine::LogCapture log;
  auto inv = Inventory::Load();
  EXPECT_TRUE(log.Contains("empty"));
  EXPECT_TRUE(inv->IsFirstLaunch());
  // There are no bytes to keep, so no copy is made.
  EXPECT_FALSE(std::filesystem::exists(File("GameData.corrupt")));
}

TEST_F(SaveFile, MissingAndNullKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  // The unknown objects hold known names one level down: "money" inside "future" and "totalUndos"
  // inside "extra". They must not leak out, so money is 5 and not 2, and totalUndos is 2 and not
  // 9. The keys value 2.0 passes as a whole number, where 1.5 would be refused.
  auto inv = Inventory::DeserializeWithData(
      R"({"future":{"a":[1,{"money":2}]},"money":5,"style":null,"hintsCount":null,"keys":2.0,)"
      R"("levelsProgress":{"a":{"extra":{"totalUndos":9},"totalUndos":2,"totalDeadlocks":null},"b":null}})");
  EXPECT_EQ(inv->Money(), 5);
  EXPECT_EQ(inv->Style(), "default");
  EXPECT_EQ(inv->HintsCount(), 3);
  EXPECT_EQ(inv->Keys(), 2);
  EXPECT_EQ(inv->GetPuzzleSave("a"), (PuzzleSaveData{0, 2, 0, 0, 0, 0, 0, 0, 0}));
  PuzzleSaveData none;
  // A null record counts as no record at all, while an array in its place rejects the whole save.
  EXPECT_FALSE(inv->TryGetPuzzleSave("b", none));
}

TEST_F(SaveFile, TextThatIsNotUtf8IsRepairedRatherThanMakingTheSaveUnwritable) {
  auto inv = Inventory::Load();
  inv->CompleteLevel("bad\xFFid", false);
  // The quote, the backslash and the newline all need escaping in JSON and must come back
  // unchanged.
  inv->Style("quote\"and\\slash\n");
  auto back = Inventory::Deserialize(Inventory::DataPath());
  EXPECT_TRUE(back->IsLevelComplete("bad\xEF\xBF\xBDid"));  // U+FFFD in place of the stray byte
  EXPECT_EQ(back->Style(), "quote\"and\\slash\n");
}

TEST_F(SaveFile, AFailedWriteReachesTheCallerAndKeepsTheOldFile) {
  auto inv = Inventory::Load();
  const std::string before = Read(Inventory::DataPath());
  // The parent folder does not exist and Serialize does not create it, so the write fails and the
  // error is thrown to the caller.
  EXPECT_THROW(inv->Serialize(folder_ / "missing-folder" / "GameData"), SaveFileError);
  EXPECT_EQ(Read(Inventory::DataPath()), before);
}

}  // namespace

TEST_F(SaveFile, TheOpenSegmentsLinesAreAnOptionalListOfTheLevelRecord) {
  auto inv = Inventory::Load();
  inv->IncreaseLevelCompletedSegments("a", true);
  inv->LevelOpenSegmentLines("b", {0, 1, 2, 3}, true);
  // Written only where there are lines, so a save without any reads as before in older builds.
  EXPECT_NE(SavedJson().find(R"("b":{"completedSegments":0,)"), std::string::npos) << SavedJson();
  // The closing brace right after the list shows that it is the last field of the record.
  EXPECT_NE(SavedJson().find(R"("totalZoomsFingers":0,"openSegmentLines":[0,1,2,3]})"), std::string::npos);
  EXPECT_EQ(SavedJson().find(R"("totalZoomsFingers":0,"openSegmentLines":[]})"), std::string::npos);
  auto back = Inventory::Deserialize(Inventory::DataPath());
  EXPECT_EQ(back->GetPuzzleSave("b").openSegmentLines, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(back->IsLevelInProgress("b")) << "lines alone make a level in progress on the map";
  EXPECT_TRUE(back->GetPuzzleSave("a").openSegmentLines.empty());
}

TEST_F(SaveFile, ABrokenListOfOpenLinesDropsTheLinesAndKeepsTheProgress) {
  // Each entry is wrong in its own way: not a list, a negative, nested, fractional or boolean
  // element, or an index that is too large. 70000 fits an int and is still refused, so vertex
  // numbers have a limit below it.
  for (const char* lines : {R"("x")", "7", "[1,-2]", "[1,[2,3],4]", "[1.5]", R"({"a":1})", "[1,70000]", "[true]"}) {
    engine::LogCapture log;
    // The bad list stands before completedSegments and before level "b", so reading has to find
    // its place again after it. With [1,[2,3],4] that means going past the inner bracket to the
    // outer one.
    auto inv = Inventory::DeserializeWithData(std::string(R"({"money":5,"levelsProgress":{"a":{"openSegmentLines":)") +
                                              lines + R"(,"completedSegments":2},"b":{"totalUndos":1}}})");
    EXPECT_EQ(inv->Money(), 5) << lines;
    EXPECT_EQ(inv->GetPuzzleSave("a"), (PuzzleSaveData{2, 0, 0, 0, 0, 0, 0, 0, 0})) << lines;
    EXPECT_EQ(inv->GetPuzzleSave("b").totalUndos, 1) << lines;
    EXPECT_TRUE(log.Contains("levelsProgress.a.openSegmentLines' is not a list of vertex pairs")) << lines;
  }
  // Null means the same as an absent list, and the rest of the record is read as usual.
  auto none = Inventory::DeserializeWithData(R"({"levelsProgress":{"a":{"openSegmentLines":null,"totalUndos":3}}})");
  EXPECT_EQ(none->GetPuzzleSave("a"), (PuzzleSaveData{0, 3, 0, 0, 0, 0, 0, 0, 0}));
}

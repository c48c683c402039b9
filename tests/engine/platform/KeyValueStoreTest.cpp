/*
 * Checks the key-value store against real files. A restart is played by building a second store on
 * the same path, so its answers must come from disk. Two kinds of bad file are told apart: content
 * that does not parse is put aside and the store starts afresh, while a file that cannot be read
 * is left where it is.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/platform/storage/FileKeyValueStore.h"
#include "engine/platform/storage/StorageFaults.h"
#include "support/FailingFileStore.h"

namespace plenora::engine {
namespace {

using testing::TempFolder;

TEST(FileKeyValueStore, ValuesSurviveARestart) {
  TempFolder folder;
  {
    FileKeyValueStore store(folder / "prefs.json");
    store.SetInt("IsFirstTimeOpenScreen", 1);
    store.SetFloat("volume", 0.25f);
    store.SetString("lastTimeEnterGameToday", "2026-12-23");
    store.SetBool("flag", true);
    store.SetInt("gone", 7);
    // The key is set first so that there is something to delete; the deletion has to reach the
    // disk as well.
    store.DeleteKey("gone");
    // No Save(): a process killed now must still find the values.
  }
  FileKeyValueStore store(folder / "prefs.json");
  EXPECT_EQ(store.GetInt("IsFirstTimeOpenScreen"), 1);
  EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.25f);
  EXPECT_EQ(store.GetString("lastTimeEnterGameToday"), "2026-12-23");
  EXPECT_TRUE(store.GetBool("flag"));
  EXPECT_FALSE(store.HasKey("gone"));
  EXPECT_TRUE(store.Save());
}

TEST(FileKeyValueStore, AbsentOrMistypedKeysAnswerTheDefault) {
  TempFolder folder;
  FileKeyValueStore store(folder / "prefs.json");
  store.SetString("text", "1");
  store.SetFloat("fraction", 0.5f);
  EXPECT_EQ(store.GetInt("isSoundActive", 1), 1);
  // Values are not converted on the way out: the text "1" is no int, and 0.5 is not cut to 0. The
  // single exception tested is an int read as a float, which loses nothing here.
  EXPECT_EQ(store.GetInt("text", 9), 9);
  EXPECT_EQ(store.GetInt("fraction", 9), 9);
  EXPECT_FALSE(store.GetBool("text"));
  EXPECT_EQ(store.GetString("fraction", "none"), "none");
  store.SetInt("count", 3);
  EXPECT_FLOAT_EQ(store.GetFloat("count"), 3.0f) << "an int reads as a float";
}

TEST(FileKeyValueStore, CorruptFileGivesAnEmptyStoreAndKeepsTheBadBytes) {
  // An object cut off before its brace, valid JSON that is an array instead of an object, and
  // bytes that are not UTF-8.
  for (const std::string& bad : {std::string("{\"isSoundActive\": 1"), std::string("[1, 2]"),
                                std::string("\xff\xfe garbage", 10)}) {
    TempFolder folder;
    folder.Write("prefs.json", bad);
    LogCapture log;
    FileKeyValueStore store(folder / "prefs.json");
    EXPECT_FALSE(store.HasKey("isSoundActive"));
    EXPECT_TRUE(log.Contains("prefs.json")) << "the error names the file";
    EXPECT_EQ(folder.Read("prefs.json.corrupt"), bad);

    // With the bad file out of the way the store writes again; a new store finds 0, not the
    // default 1.
    store.SetInt("isSoundActive", 0);
    EXPECT_EQ(FileKeyValueStore(folder / "prefs.json").GetInt("isSoundActive", 1), 0);
  }
}

// A store that cannot be read (not bad content: a refused read) plays on empty and never
// writes over the file, which may be whole and readable next time.
TEST(FileKeyValueStore, AFileThatCannotBeReadIsNeverWrittenOver) {
  TempFolder folder;
  folder.Write("prefs.json", R"({"isSoundActive": 0})");
  auto refusing = std::make_shared<plenora::testing::FailingFileStore>();
  refusing->refuseReadOf = "prefs.json";
  LogCapture log;
  FileKeyValueStore store(folder / "prefs.json", refusing);
  // The file says 0, so the default 1 shows that nothing of it was read.
  EXPECT_EQ(store.GetInt("isSoundActive", 1), 1);
  store.SetInt("isSoundActive", 1);
  EXPECT_FALSE(store.Save()) << "the caller learns the value is not stored";
  EXPECT_EQ(folder.Read("prefs.json"), R"({"isSoundActive": 0})");
  EXPECT_TRUE(log.Contains("Permission denied"));
  // StorageFaults is shared by the process, so this test's failure must not reach the next.
  StorageFaults::Reset();
}

TEST(FileKeyValueStore, EachCorruptFileIsKeptUnderANameOfItsOwn) {
  TempFolder folder;
  folder.Write("prefs.json", "[1]");
  FileKeyValueStore first(folder / "prefs.json");
  folder.Write("prefs.json", "{");
  FileKeyValueStore second(folder / "prefs.json");
  EXPECT_EQ(folder.Read("prefs.json.corrupt"), "[1]");
  // The plain name is taken by the first bad file, so the second gets a number, starting at 2.
  EXPECT_EQ(folder.Read("prefs.json.corrupt-2"), "{");
}

TEST(FileKeyValueStore, InvalidUtf8TextIsStoredWithoutThrowing) {
  TempFolder folder;
  FileKeyValueStore store(folder / "prefs.json");
  // \xc3 opens a two-byte UTF-8 sequence, but a space follows, and a strict JSON writer would
  // throw on that. The test asks for the key to survive, not for the exact text.
  EXPECT_NO_THROW(store.SetString("name", "bad \xc3 text"));
  EXPECT_TRUE(FileKeyValueStore(folder / "prefs.json").HasKey("name"));
}

}  // namespace
}  // namespace plenora::engine

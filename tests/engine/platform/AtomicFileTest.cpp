/*
 * Checks replacing and reading files and the data folder on the real disk. Failures come from real
 * obstacles: a filled folder under the temporary name, a filled folder in the target's place, and
 * a limit on file size. After each of them the old content must still be readable.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <optional>

#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/platform/storage/AtomicFile.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/platform/storage/Files.h"

namespace plenora::engine {
namespace {

using testing::TempFolder;

TEST(AtomicFile, ReplacesContentAndLeavesNoTemporaryFile) {
  TempFolder folder;
  folder.Write("GameData", "old");
  EXPECT_TRUE(AtomicFile::TryReplace(folder / "GameData", "new content"));
  EXPECT_EQ(folder.Read("GameData"), "new content");
  EXPECT_FALSE(std::filesystem::exists(folder / "GameData.tmp"));
  // A target that does not exist yet is created, and empty content still makes a file.
  EXPECT_TRUE(AtomicFile::TryReplace(folder / "fresh", ""));
  EXPECT_TRUE(Files::Exists(folder / "fresh"));
  // A stale temporary name that is an empty folder holds nothing: it makes way.
  std::filesystem::create_directory(folder / "GameData.tmp");
  EXPECT_TRUE(AtomicFile::TryReplace(folder / "GameData", "newer"));
  EXPECT_EQ(folder.Read("GameData"), "newer");
}

// Writes beyond this size fail with EFBIG: a genuine failure in the middle of writing.
class FileSizeLimit {
 public:
  // The signal is ignored before the limit drops, because SIGXFSZ by default ends the process
  // before the write can answer EFBIG. Lowering the soft limit alone lets the destructor raise it
  // again without privileges.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    // The limit is lifted before the old handler returns, so no write in between can meet the
    // limit with the signal active.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
  }

 private:
  rlimit saved{};
  void (*previousHandler)(int) = nullptr;
};

// Each case breaks one step of the replacement for real; the old content must survive untouched.
struct Breakage {
  const char* name;
  // Relative to the test folder; in the rename case it lies inside GameData, which is itself a
  // folder there.
  const char* keptFile;  // where the old content lies
  std::function<void(const TempFolder&)> arrange;
  bool failWrites = false;
};

TEST(AtomicFile, FailedReplacementKeepsTheOldFile) {
  const std::string before = "old progress";
  const Breakage cases[] = {
      {"temporary name is a folder with something in it", "GameData",
       [&](const TempFolder& f) {
         f.Write("GameData", before);
         // The file inside matters: an empty folder under this name would make way, as the test
         // above shows.
         f.Write("GameData.tmp/something", "left alone");
       }},
      // rename(2) refuses to replace a folder that holds a file.
      {"rename fails", "GameData/inside",
       [&](const TempFolder& f) { f.Write("GameData/inside", before); }},
      {"write fails half way", "GameData", [&](const TempFolder& f) { f.Write("GameData", before); },
       true},
  };
  for (const auto& breakage : cases) {
    SCOPED_TRACE(breakage.name);
    TempFolder folder;
    breakage.arrange(folder);

    LogCapture log;
    bool replaced = false;
    {
      // The limit holds for the whole process, so it ends with this block, before the checks
      // below. With 1024 bytes allowed, the write of 65536 breaks off part way.
      std::optional<FileSizeLimit> limit;
      if (breakage.failWrites) limit.emplace(1024);
      replaced = AtomicFile::TryReplace(folder / "GameData", std::string(64 * 1024, 'x'));
    }
    EXPECT_FALSE(replaced);
    EXPECT_TRUE(log.Contains("cannot replace")) << "the reason is logged";
    EXPECT_EQ(folder.Read(breakage.keptFile), before);
    // In the first case the arranged folder itself bears the temporary name and stays; in the
    // others nothing may be left there.
    if (!std::filesystem::is_directory(folder / "GameData.tmp")) {
      EXPECT_FALSE(std::filesystem::exists(folder / "GameData.tmp")) << "no temporary file left";
    }
  }
}

TEST(Files, ReadAnswersTheReasonInsteadOfThrowing) {
  TempFolder folder;
  std::string content = "untouched";
  std::string error;
  EXPECT_FALSE(Files::TryRead(folder / "missing", content, error));
  EXPECT_NE(error.find("missing"), std::string::npos);
  // A failed read leaves the caller's string as it was.
  EXPECT_EQ(content, "untouched");
  EXPECT_FALSE(Files::TryRead(folder.path, content, error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos);

  // The explicit length keeps the zero byte; from the literal alone the string would end after
  // "a".
  folder.Write("bytes", std::string("a\0b", 3));
  ASSERT_TRUE(Files::TryRead(folder / "bytes", content, error));
  EXPECT_EQ(content, std::string("a\0b", 3));
}

TEST(DataFolder, IsCreatedOnDemand) {
  TempFolder folder;
  DataFolder::Use(folder / "player/data");
  EXPECT_EQ(DataFolder::PathOf("GameData"), folder / "player/data/GameData");
  // Both missing levels, player and data, have been made by now.
  EXPECT_TRUE(std::filesystem::is_directory(folder / "player/data"));
  // DataFolder is shared by the process, so this test's folder must not stay in use for the next.
  DataFolder::Use({});
}

}  // namespace
}  // namespace plenora::engine

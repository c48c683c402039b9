// The game starts and plays whatever the player's data folder does, loses nothing that is on
// disk, and tells the player once that progress cannot be saved. Each fault is made for real
// where this machine allows it (a small tmpfs needs the right to mount, a refused permission
// needs a user that is not root); otherwise a file store double fails the same way.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "engine/platform/Platform.h"
#include "frame/host/ObfuscationUtils.h"
#include "support/FailingFileStore.h"
#include "support/GameProcess.h"

using namespace plenora;
namespace fs = std::filesystem;
using plenora::testing::FailingFileStore;
using plenora::testing::ReadFile;

namespace {

const std::string kSeedSave = ObfuscationUtils::ObfuscateBase64(
    R"({"completedLevels":["apple"],"completedTutorials":["onboarding","collection"],"hintsCount":7,)"
    R"("isFirstLaunch":false,"version":"1.1.0","money":250})");

int Count(const std::string& text, const std::string& fragment) {
  int count = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
  return count;
}

class StorageFaultRun : public ::testing::Test {
 public:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("plenora-faults-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    options = plenora::testing::HeadlessRun(folder);
    options.frames = 150;
  }
  void TearDown() override {
    if (mounted) umount2(Data().c_str(), MNT_DETACH);
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    if (fs::is_directory(Data())) fs::permissions(Data(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder, ignored);
  }

  fs::path Data() const { return folder / "data"; }
  void Write(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }
  // `path` must hold the same bytes after the run.
  void Untouched(const fs::path& path) { kept[path] = ReadFile(path); }
  void SeedSave() {
    Write(Data() / "GameData", kSeedSave);
    Untouched(Data() / "GameData");
  }
  // A small tmpfs as the data folder; false where this machine may not mount.
  bool MountSmallDisk(const char* size) {
    fs::create_directories(Data());
    mounted = mount("tmpfs", Data().c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
    return mounted;
  }
  void FillDisk() {
    std::ofstream filler(Data() / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) filler.flush();
  }
  // A double for what the machine cannot do for real.
  FailingFileStore& Double() {
    if (!store) store = std::make_shared<FailingFileStore>();
    return *store;
  }

  int Run() {
    auto installed = store;
    return plenora::testing::InChildProcess([&] {
      if (installed) engine::Platform::UseFileStore(installed);
      return GameApp(options).Run();
    });
  }

  void ExpectPlayedOnAndKeptEverything(int exitCode, bool notice = true) {
    EXPECT_EQ(exitCode, 0) << "the game ends normally";
    const std::string log = ReadFile(folder / "log.txt");
    EXPECT_NE(log.find("isLoadedSuccessfully"), std::string::npos) << "the first screen opened\n" << log;
    EXPECT_EQ(Count(log, "[Storage] notice shown: 进度无法保存"), notice ? 1 : 0) << log;
    std::error_code ignored;  // read back what a refused permission hid from the game
    for (const auto& [path, bytes] : kept) fs::permissions(path, fs::perms::owner_read, fs::perm_options::add, ignored);
    for (const auto& [path, bytes] : kept) EXPECT_EQ(ReadFile(path), bytes) << path << " was changed";
  }

  fs::path folder;
  Options options;
  bool mounted = false;
  std::shared_ptr<FailingFileStore> store;
  std::map<fs::path, std::string> kept;
};

struct Fault {
  const char* name;
  std::function<void(StorageFaultRun&)> arrange;
};
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class StorageFault : public StorageFaultRun, public ::testing::WithParamInterface<Fault> {
 public:
  void Arrange() { GetParam().arrange(*this); }
};

TEST_P(StorageFault, StartsPlaysAndLosesNothing) {
  Arrange();
  ExpectPlayedOnAndKeptEverything(Run());
}

const Fault kFaults[] = {
    {"read_only_folder",
     [](StorageFaultRun& run) {
       if (run.MountSmallDisk("1m")) {
         run.SeedSave();
         ASSERT_EQ(mount("none", run.Data().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
       } else if (geteuid() != 0) {
         run.SeedSave();
         fs::permissions(run.Data(), fs::perms::owner_read | fs::perms::owner_exec);
       } else {
         run.SeedSave();
         run.Double().writesLeft = 0;
         run.Double().writeError = "Read-only file system";
       }
     }},
    {"folder_is_a_file",
     [](StorageFaultRun& run) {
       run.Write(run.Data(), "a file where the data folder should be");
       run.Untouched(run.Data());
     }},
    {"full_disk_with_a_save",
     [](StorageFaultRun& run) {
       if (run.MountSmallDisk("256k")) {
         run.SeedSave();
         run.FillDisk();
       } else {
         run.SeedSave();
         run.Double().writesLeft = 0;
       }
     }},
    {"full_disk_without_a_save",
     [](StorageFaultRun& run) {
       if (run.MountSmallDisk("256k")) {
         run.FillDisk();
       } else {
         run.Double().writesLeft = 0;
       }
     }},
    {"save_is_a_folder",
     [](StorageFaultRun& run) {
       run.Write(run.Data() / "GameData" / "inside", "someone's file");
       run.Untouched(run.Data() / "GameData" / "inside");
     }},
    {"stale_temporary_file_is_a_folder",
     [](StorageFaultRun& run) {
       run.SeedSave();
       run.Write(run.Data() / "GameData.tmp" / "inside", "someone's file");
       run.Untouched(run.Data() / "GameData.tmp" / "inside");
     }},
    {"save_refused_on_read",
     [](StorageFaultRun& run) {
       run.SeedSave();
       if (geteuid() != 0) {
         fs::permissions(run.Data() / "GameData", fs::perms::none);
       } else {
         run.Double().refuseReadOf = "GameData";  // root reads whatever the permissions say
       }
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, StorageFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// The disk fills while a level is played: the level still completes, the next one opens, the
// rewards are paid in memory, and the file on disk is the last whole save.
TEST_F(StorageFaultRun, TheDiskFillingDuringPlayStopsNeitherTheLevelNorTheRewards) {
  options.frames = 900;
  options.level = "apple";
  options.autoplay = true;
  options.seed = 1;
  Double().writesLeft = 4;  // the start's writes, then nothing more fits
  ExpectPlayedOnAndKeptEverything(Run());

  const std::string analytics = ReadFile(Data() / "analytics.jsonl");
  EXPECT_GE(Count(analytics, R"("name":"level_completed")"), 2) << "apple, then the next level, completed";
  EXPECT_TRUE(plenora::testing::ReadSave(Data()).is_object()) << "whole and readable";
}

// A corrupt save is kept beside the fresh one, and a second corrupt save does not replace the
// first kept copy.
TEST_F(StorageFaultRun, EachCorruptSaveIsKeptUnderANameOfItsOwn) {
  Write(Data() / "GameData", "first broken save");
  ASSERT_EQ(Run(), 0);
  Write(Data() / "GameData", "second broken save");
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(ReadFile(Data() / "GameData.corrupt"), "first broken save");
  EXPECT_EQ(ReadFile(Data() / "GameData.corrupt-2"), "second broken save");
  EXPECT_FALSE(plenora::testing::ReadSave(Data())["isFirstLaunch"].get<bool>()) << "a fresh save replaced them";
  EXPECT_EQ(Count(ReadFile(folder / "log.txt"), "notice shown"), 0);
}

}  // namespace

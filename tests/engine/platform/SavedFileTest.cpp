// Saves off the frame: one write per frame however many changes, in order, failures reported
// once on the main thread and tried again at the next change, protected files never written.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/storage/Files.h"
#include "engine/platform/storage/SavedFile.h"
#include "engine/platform/storage/StorageFaults.h"

namespace plenora::engine {
namespace {

using testing::TempFolder;

// Records every write; fails them while `failing` is set.
class RecordingFileStore : public DiskFileStore {
 public:
  // Atomic because the test sets it on the main thread while a write on the worker may be reading
  // it.
  std::atomic<bool> failing{false};
  // Refused writes are not recorded; accepted ones are copied, since the view need not outlive the
  // call, and then go to the real disk, so tests can compare both.
  bool Replace(const std::filesystem::path& path, std::string_view content, std::string& error) override {
    std::lock_guard guard(lock);
    if (failing) {
      error = "No space left on device";
      return false;
    }
    written.emplace_back(content);
    return DiskFileStore::Replace(path, content, error);
  }
  // Returns a copy made under the lock, so the caller can look through it while the worker goes on
  // writing.
  std::vector<std::string> Written() {
    std::lock_guard guard(lock);
    return written;
  }

 private:
  std::mutex lock;
  std::vector<std::string> written;
};

class SavedFileTest : public ::testing::Test {
 protected:
  // Fault state is shared by the process, so it is cleared on both sides of each test.
  void SetUp() override { StorageFaults::Reset(); }
  void TearDown() override { StorageFaults::Reset(); }

  // Works in two stages. The outer function copies `value` at the moment it is called; the inner
  // one answers from that copy and touches nothing of the fixture, so it can run on the worker
  // while the test already sets the next value.
  SavedFile::Snapshot Snapshot() {
    return [this] { return [text = value] { return text; }; };
  }
  // Frames until everything handed over is written and reported.
  void Settle(Engine& engine) {
    // This step ends the frame that made the request and hands it over; the bounded loop then
    // gives the worker frames to finish in, and FinishAll covers what is left.
    engine.Step(1.0f / 60);
    for (int i = 0; i < 1000 && !SavedFile::AreAllWritten(); ++i) engine.Step(1.0f / 60);
    SavedFile::FinishAll();
    engine.Step(1.0f / 60);  // the worker's report arrives
  }

  TempFolder folder;
  std::shared_ptr<RecordingFileStore> store = std::make_shared<RecordingFileStore>();
  std::string value;
};

TEST_F(SavedFileTest, ChangesOfOneFrameMakeOneWriteOfTheLatestContent) {
  Engine engine;
  SavedFile file(folder / "GameData", Snapshot(), store);
  // The comma makes both parts the loop's body: 50 changes, each with its own request, of which
  // "v50" alone is written.
  for (int i = 1; i <= 50; ++i) value = "v" + std::to_string(i), file.Request();
  EXPECT_TRUE(store->Written().empty()) << "nothing is written inside the frame that changed";
  EXPECT_FALSE(file.IsWritten());
  Settle(engine);
  EXPECT_EQ(store->Written(), std::vector<std::string>{"v50"});
  EXPECT_EQ(folder.Read("GameData"), "v50");

  // Frame after frame, whatever the worker took last is the newest content.
  for (int frame = 0; frame < 30; ++frame) {
    value = "frame" + std::to_string(frame);
    file.Request();
    engine.Step(1.0f / 60);
  }
  Settle(engine);
  const auto written = store->Written();
  // At most one write for each of the 30 frames, plus the earlier "v50". There are fewer when the
  // worker is still busy and requests merge.
  EXPECT_LE(written.size(), 31u);
  EXPECT_EQ(written.back(), "frame29");
  EXPECT_EQ(folder.Read("GameData"), "frame29");
}

TEST_F(SavedFileTest, AFailureGivesOneNoticeAndTheNextChangeTriesAgain) {
  Engine engine;
  int notices = 0;
  StorageFaults::AddNoticeListener([&] { ++notices; });
  folder.Write("GameData", "on disk");
  SavedFile file(folder / "GameData", Snapshot(), store);

  store->failing = true;
  LogCapture log;
  for (int i = 0; i < 5; ++i) {
    value = "lost " + std::to_string(i);
    file.Request();
    // Settling inside the loop makes five separate failed writes; without it the requests could
    // merge into one and the single notice would prove little.
    Settle(engine);
  }
  EXPECT_EQ(notices, 1) << "once, not per write";
  EXPECT_TRUE(StorageFaults::IsFailing());
  EXPECT_EQ(folder.Read("GameData"), "on disk");
  EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                          [](const std::string& l) { return l.find("cannot be saved") != std::string::npos; }),
            1);

  // The successful write ends the run of failures, and with it the silence about further ones.
  store->failing = false;
  value = "saved again";
  file.Request();
  Settle(engine);
  EXPECT_EQ(folder.Read("GameData"), "saved again");
  EXPECT_FALSE(StorageFaults::IsFailing());

  // A new run of failures is worth a new notice.
  store->failing = true;
  // `value` has not changed since the last write, yet the request still leads to an attempt, which
  // fails.
  file.Request();
  Settle(engine);
  EXPECT_EQ(notices, 2);
}

TEST_F(SavedFileTest, ANoticeOwedBeforeAnyScreenIsGivenToTheFirstListener) {
  folder.Write("GameData", "unreadable, kept");
  SavedFile file(folder / "GameData", Snapshot(), store);
  // No listener exists yet when the refusal happens, so the notice has to wait for one.
  file.Protect("the save file could not be read");
  value = "fresh";
  file.Request();  // no frame loop: written (here: refused) at once
  EXPECT_EQ(folder.Read("GameData"), "unreadable, kept");
  EXPECT_TRUE(store->Written().empty());

  int notices = 0;
  StorageFaults::AddNoticeListener([&] { ++notices; });
  // The first listener has used up the waiting notice, so this one adds nothing and the count
  // stays 1.
  StorageFaults::AddNoticeListener([&] { ++notices; });
  EXPECT_EQ(notices, 1);
}

TEST_F(SavedFileTest, WhatIsPendingIsWrittenWhenTheFileGoes) {
  {
    Engine engine;
    // Declared after the engine, so it is destroyed first. No frame is stepped, which leaves the
    // destructor to bring the pending change to disk.
    SavedFile file(folder / "prefs.json", Snapshot(), store);
    value = "last change before exit";
    file.Request();
  }
  EXPECT_EQ(folder.Read("prefs.json"), "last change before exit");
}

TEST(KeepAside, NumbersTheCopiesAndNeverReplacesOne) {
  TempFolder folder;
  for (const char* content : {"first", "second", "third"}) {
    // The previous round moved the file away, so each round writes a new one under the same name.
    folder.Write("GameData", content);
    std::filesystem::path kept;
    std::string error;
    ASSERT_TRUE(Files::TryKeepAside(folder / "GameData", kept, error)) << error;
  }
  EXPECT_EQ(folder.Read("GameData.corrupt"), "first");
  EXPECT_EQ(folder.Read("GameData.corrupt-2"), "second");
  EXPECT_EQ(folder.Read("GameData.corrupt-3"), "third");
  // The file is moved, not copied: nothing remains under its old name.
  EXPECT_FALSE(std::filesystem::exists(folder / "GameData"));
}

}  // namespace
}  // namespace plenora::engine

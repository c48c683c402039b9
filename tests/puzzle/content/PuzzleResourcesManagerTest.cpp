/*
 * Checks the loading of a level's picture and optional model from files in a temporary folder.
 * LoadAllResources returns a task that needs the main-thread queue to finish, so the tests pump
 * that queue through Run and then look at the status, the picture and the model. The AssetLoader's
 * count of live handles shows what is still held after success, failure or Dispose. A compact
 * preset.bin beside the preset.json is tried first, with the JSON as the fallback.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/platform/assets/AssetLoader.h"
#include "engine/task/MainThread.h"
#include "puzzle/content/PuzzleResourcesManager.h"
#include "puzzle/model/preset/PuzzlePresetBinary.h"
#include "puzzle/model/preset/PuzzlePresetGenerator.h"

namespace plenora {
namespace {

namespace fs = std::filesystem;

// The smallest playable picture: each vertex lists the two others, so every line is known at both
// its ends. Its single triangle also marks it as the JSON picture in the tests that add a compact
// file.
constexpr const char* kTriangle = R"({
  "vertices": [
    {"index": 0, "position": {"x": -0.5, "y": -0.5}, "requiredConnections": [{"list": [1, 2]}]},
    {"index": 1, "position": {"x": 0.5, "y": -0.5}, "requiredConnections": [{"list": [0, 2]}]},
    {"index": 2, "position": {"x": 0, "y": 0.5}, "requiredConnections": [{"list": [0, 1]}]}],
  "triangles": [{"A": {"index": 0}, "B": {"index": 1}, "C": {"index": 2}, "segmentIndex": 0}],
  "segmentsBounds": [{"x": 0, "y": 0, "z": 1, "w": 1}],
  "totalBounds": {"x": 0, "y": 0, "z": 1, "w": 1}})";

// Vertex 1 lists vertex 0 but not the other way round.
constexpr const char* kAsymmetric = R"({
  "vertices": [
    {"index": 0, "position": {"x": 0, "y": 0}, "requiredConnections": [{"list": []}]},
    {"index": 1, "position": {"x": 1, "y": 0}, "requiredConnections": [{"list": [0]}]}],
  "segmentsBounds": [{"x": 0, "y": 0, "z": 1, "w": 1}]})";

class PuzzleResourcesManagerTest : public ::testing::Test {
 protected:
  // The folder must exist before the AssetLoader is built on it, hence the comma expression and
  // the order of the two members.
  PuzzleResourcesManagerTest()
      : root(fs::temp_directory_path() / ("plenora-resources-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                          "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        assets((fs::create_directories(root), root)) {
    Write("levels/ok/preset.json", kTriangle);
    Write("levels/ok/model.bin", "model bytes");
    // Three ways to be unplayable: well-formed JSON with lines that do not match, text that is no
    // JSON, and a field of the wrong type.
    Write("levels/asymmetric/preset.json", kAsymmetric);
    Write("levels/text/preset.json", "this is not JSON");
    Write("levels/wrongtype/preset.json", R"({"maxZoom": "far"})");
  }
  ~PuzzleResourcesManagerTest() override { fs::remove_all(root); }

  // Turns the bytes into a string one for one. The file is opened in binary mode, so they reach
  // the disk unchanged.
  void Write(const std::string& address, const std::vector<std::uint8_t>& content) {
    Write(address, std::string(content.begin(), content.end()));
  }
  void Write(const std::string& address, const std::string& content) {
    fs::create_directories((root / address).parent_path());
    std::ofstream(root / address, std::ios::binary) << content;
  }

  // An empty model reference means that the level has no model, which is not a failure.
  static LevelPreset Level(const std::string& picture, const std::string& model = "") {
    LevelPreset level;
    level.id = "test-level";
    level.puzzleReference = picture;
    level.modelReference = model;
    return level;
  }

  // Pumps the main-thread queue until the task ends. The limit of 100 rounds turns a task that
  // never ends into a failed test instead of a hang, and Result is only asked of a completed task.
  LoadStatus Run(engine::Task<LoadStatus> task) {
    for (int frame = 0; frame < 100 && !task.IsCompleted(); ++frame) engine::MainThread::RunPending();
    EXPECT_TRUE(task.IsCompleted());
    return task.IsCompleted() ? task.Result() : LoadStatus::None;
  }

  fs::path root;
  engine::AssetLoader assets;
};

TEST_F(PuzzleResourcesManagerTest, LoadsAPictureWithoutModel) {
  PuzzleResourcesManager resources(assets);
  const LevelPreset level = Level("levels/ok/preset.json");
  EXPECT_EQ(Run(resources.LoadAllResources(level)), LoadStatus::Succeeded);
  ASSERT_NE(resources.Puzzle(), nullptr);
  EXPECT_EQ(resources.Puzzle()->triangles.size(), 1u);
  EXPECT_EQ(resources.Model(), nullptr);
  // One handle for the picture and none for the absent model.
  EXPECT_EQ(assets.LiveHandleCount(), 1);

  // Loaded once: a second call answers at once and loads nothing more.
  auto again = resources.LoadAllResources(level);
  // Already complete without a single pump of the queue, so the answer comes from the state kept
  // by the first load.
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_EQ(again.Result(), LoadStatus::Succeeded);
  EXPECT_EQ(assets.LiveHandleCount(), 1);

  resources.Dispose();
  EXPECT_EQ(resources.Puzzle(), nullptr);
  EXPECT_EQ(assets.LiveHandleCount(), 0);
}

TEST_F(PuzzleResourcesManagerTest, LoadsAModel) {
  PuzzleResourcesManager resources(assets);
  EXPECT_EQ(Run(resources.LoadAllResources(Level("levels/ok/preset.json", "levels/ok/model.bin"))), LoadStatus::Succeeded);
  ASSERT_NE(resources.Model(), nullptr);
  // The model is handed over as raw bytes, unparsed.
  EXPECT_EQ(std::string(resources.Model()->begin(), resources.Model()->end()), "model bytes");
  // One handle each for the picture and the model.
  EXPECT_EQ(assets.LiveHandleCount(), 2);
}

// Loading is all or nothing: the picture is sound by itself, but without its model neither it nor
// its handle is kept.
TEST_F(PuzzleResourcesManagerTest, AFailedModelReleasesThePicture) {
  PuzzleResourcesManager resources(assets);
  engine::LogCapture log;
  EXPECT_EQ(Run(resources.LoadAllResources(Level("levels/ok/preset.json", "levels/ok/missing.bin"))), LoadStatus::Failed);
  EXPECT_EQ(resources.Puzzle(), nullptr);
  EXPECT_EQ(assets.LiveHandleCount(), 0);
  EXPECT_TRUE(log.Contains("levels/ok/missing.bin"));
}

TEST_F(PuzzleResourcesManagerTest, ABadPictureFailsNamingItsFile) {
  // The three prepared bad files, a file that does not exist, an address that leaves the folder,
  // and an empty address.
  for (const char* address : {"levels/asymmetric/preset.json", "levels/text/preset.json", "levels/wrongtype/preset.json",
                              "levels/none/preset.json", "../outside/preset.json", ""}) {
    PuzzleResourcesManager resources(assets);
    engine::LogCapture log;
    const LevelPreset level = Level(address);
    EXPECT_EQ(Run(resources.LoadAllResources(level)), LoadStatus::Failed) << address;
    EXPECT_EQ(resources.Puzzle(), nullptr) << address;
    EXPECT_TRUE(log.Contains("picture '" + std::string(address) + "' cannot be played")) << address;
    // The reason comes with the file's name.
    bool named = false;
    // The closing message names the file as well, so it is skipped here; another line with the
    // reason must name it too.
    for (const auto& line : log.Lines()) {
      if (line.find("cannot be played") == std::string::npos && line.find(address) != std::string::npos) named = true;
    }
    // An empty address names no file, so that case is excused.
    EXPECT_TRUE(named || std::string(address).empty()) << address;

    // A failure stays a failure when asked again.
    auto again = resources.LoadAllResources(level);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.Result(), LoadStatus::Failed);
  }
  EXPECT_EQ(assets.LiveHandleCount(), 0);
}

// The compact file beside the JSON is read in its place; here it holds another picture, so the
// test can tell which file was read.
TEST_F(PuzzleResourcesManagerTest, PrefersTheCompactFileBesideTheJson) {
  Write("levels/ok/preset.bin", PuzzlePresetBinary::Write(PuzzlePresetGenerator::Generate({.triangles = 6})));
  PuzzleResourcesManager resources(assets);
  engine::LogCapture log;
  EXPECT_EQ(Run(resources.LoadAllResources(Level("levels/ok/preset.json"))), LoadStatus::Succeeded);
  ASSERT_NE(resources.Puzzle(), nullptr);
  EXPECT_EQ(resources.Puzzle()->triangles.size(), 6u);
  // A single handle: the JSON is not held beside the compact file.
  EXPECT_EQ(assets.LiveHandleCount(), 1);
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  resources.Dispose();
  EXPECT_EQ(assets.LiveHandleCount(), 0);
}

TEST_F(PuzzleResourcesManagerTest, ABadCompactFileIsLoggedAndTheJsonRead) {
  const auto good = PuzzlePresetBinary::Write(PuzzlePresetGenerator::Generate({.triangles = 6}));
  auto newer = good;
  // The version is kept at byte 4; raising it to 2 makes the file look newer than the reader
  // knows.
  newer[4] = 2;
  PuzzlePreset broken = *PuzzlePresetReader::TryRead(kTriangle).preset;
  // The list was {1, 2}. The picture has vertices 0 to 2, so 9 points at none of them, which only
  // a check of the decoded picture can notice.
  broken.vertices[0].requiredConnections[0].list = {1, 9};  // sound bytes, unsound picture
  const auto unsound = PuzzlePresetBinary::Write(broken);
  // Each case pairs the file's bytes with a piece of the reason expected in the log. Four stray
  // letters are reported as truncated, just like the first 40 bytes of a good file.
  const std::vector<std::pair<std::vector<std::uint8_t>, const char*>> cases = {
      {std::vector<std::uint8_t>(good.begin(), good.begin() + 40), "truncated"},
      {newer, "version 2"},
      {std::vector<std::uint8_t>{'n', 'o', 'p', 'e'}, "truncated"},
      {unsound, "vertex 0 requires a line to 9"},
  };
  for (const auto& [bytes, reason] : cases) {
    // Replaces the compact file of the previous case, while the good JSON beside it stays the
    // same.
    Write("levels/ok/preset.bin", bytes);
    PuzzleResourcesManager resources(assets);
    engine::LogCapture log;
    EXPECT_EQ(Run(resources.LoadAllResources(Level("levels/ok/preset.json"))), LoadStatus::Succeeded) << reason;
    ASSERT_NE(resources.Puzzle(), nullptr) << reason;
    EXPECT_EQ(resources.Puzzle()->triangles.size(), 1u) << reason;  // the JSON's picture
    EXPECT_TRUE(log.Contains("levels/ok/preset.bin")) << reason;
    EXPECT_TRUE(log.Contains(reason)) << reason;
    EXPECT_TRUE(log.Contains("reading the JSON picture instead")) << reason;
    EXPECT_EQ(assets.LiveHandleCount(), 1) << reason;  // the bad file is let go at once
  }
  // The managers in the loop were never disposed, so this shows that destroying one also gives
  // back its handle.
  EXPECT_EQ(assets.LiveHandleCount(), 0);
}

// With both files bad there is nothing left to fall back on. The log must name the compact file
// and the JSON, so that either can be found and repaired.
TEST_F(PuzzleResourcesManagerTest, BadCompactAndBadJsonFail) {
  Write("levels/text/preset.bin", "not a picture either");
  PuzzleResourcesManager resources(assets);
  engine::LogCapture log;
  EXPECT_EQ(Run(resources.LoadAllResources(Level("levels/text/preset.json"))), LoadStatus::Failed);
  EXPECT_EQ(resources.Puzzle(), nullptr);
  EXPECT_TRUE(log.Contains("levels/text/preset.bin"));
  EXPECT_TRUE(log.Contains("picture 'levels/text/preset.json' cannot be played"));
  resources.Dispose();
  EXPECT_EQ(assets.LiveHandleCount(), 0);
}

// Two loads asked for at once read the picture once and agree.
TEST_F(PuzzleResourcesManagerTest, ALoadAskedForTwiceReadsOnce) {
  Write("levels/ok/preset.bin", PuzzlePresetBinary::Write(PuzzlePresetGenerator::Generate({.triangles = 6})));
  PuzzleResourcesManager resources(assets);
  const LevelPreset level = Level("levels/ok/preset.json");
  auto first = resources.LoadAllResources(level);
  // Asked for before the queue has been pumped, while the first load is still under way.
  auto second = resources.LoadAllResources(level);
  // The later task is waited for first, to show that it completes without anyone having collected
  // the earlier one.
  EXPECT_EQ(Run(std::move(second)), LoadStatus::Succeeded);
  EXPECT_EQ(Run(std::move(first)), LoadStatus::Succeeded);
  // Two separate reads would have left two handles.
  EXPECT_EQ(assets.LiveHandleCount(), 1);
}

// Leaving the level while its picture is still being read: the read ends, nothing stays held,
// and a later load starts afresh.
TEST_F(PuzzleResourcesManagerTest, DisposeDuringTheReadLetsEverythingGo) {
  Write("levels/ok/preset.bin", PuzzlePresetBinary::Write(PuzzlePresetGenerator::Generate({.triangles = 6})));
  PuzzleResourcesManager resources(assets);
  const LevelPreset level = Level("levels/ok/preset.json");
  auto task = resources.LoadAllResources(level);
  // Dispose comes before any pump, so the load is caught unfinished.
  resources.Dispose();
  // Run is not used here because it would ask for the result, and this task ends without one. The
  // rounds give the abandoned read time to finish and let go of its file.
  for (int frame = 0; frame < 10; ++frame) engine::MainThread::RunPending();
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_FALSE(task.IsCompletedSuccessfully());
  EXPECT_EQ(resources.Puzzle(), nullptr);
  EXPECT_EQ(assets.LiveHandleCount(), 0);
  // The same manager can be used again after Dispose; the interrupted load leaves no failure
  // behind.
  EXPECT_EQ(Run(resources.LoadAllResources(level)), LoadStatus::Succeeded);
  EXPECT_EQ(resources.Puzzle()->triangles.size(), 6u);
}

}  // namespace
}  // namespace plenora

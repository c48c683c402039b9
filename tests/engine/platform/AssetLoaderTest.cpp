/*
 * Exercises loading text, bytes and JSON from a temporary assets folder. The asynchronous calls
 * return a handle at once and finish when RunPending is called, with success and failure alike
 * reported through that handle. The Try calls work immediately and return a bool. Copies of a
 * handle share one load, so a release through one of them ends it for all, and LiveHandleCount
 * shows what has not been released yet.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/platform/assets/AssetLoader.h"
#include "engine/task/MainThread.h"

namespace plenora::engine {
namespace {

using testing::TempFolder;

class AssetLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainThread::Clear();
    folder.Write("assets/levels/cat/preset.json", R"({"vertices": [1, 2]})");
    // The JSON breaks off in the middle of the array, so the file can be read but not parsed.
    folder.Write("assets/levels/cat/broken.json", R"({"vertices": [1, )");
    folder.Write("assets/settings/UISettings.json", R"({"fadeDuration": 0.3})");
    // Lies next to the assets folder, so that an address which climbs out would find a real file.
    folder.Write("secret.txt", "outside the assets folder");
  }
  void TearDown() override { MainThread::Clear(); }

  TempFolder folder;
  // Must follow folder, because members are initialized in declaration order and this one uses its
  // path.
  AssetLoader assets{folder / "assets"};
};

TEST_F(AssetLoaderTest, LoadsCompleteInALaterFrame) {
  auto json = assets.LoadJsonAsync("levels/cat/preset.json");
  auto text = assets.LoadTextAsync("levels/cat/preset.json");
  auto bytes = assets.LoadBytesAsync("levels/cat/preset.json");
  int callbacks = 0;
  json.Completed([&](const AssetHandle<nlohmann::json>& done) {
    EXPECT_EQ(done.Status(), AsyncOperationStatus::Succeeded);
    ++callbacks;
  });
  // Reading a small file is quick, yet the handle may not be done before the queue runs. Callers
  // can thus attach callbacks without racing the load.
  EXPECT_FALSE(json.IsDone());
  EXPECT_EQ(callbacks, 0);

  MainThread::RunPending();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(json.Result()["vertices"][1], 2);
  EXPECT_EQ(text.Result(), R"({"vertices": [1, 2]})");
  EXPECT_EQ(bytes.Result().size(), text.Result().size());
  // The load is already done, so the callback runs inside this call and the count goes from 1 to 2
  // without another RunPending.
  json.Completed([&](const AssetHandle<nlohmann::json>&) { ++callbacks; });
  EXPECT_EQ(callbacks, 2) << "a finished load calls back at once";
}

TEST_F(AssetLoaderTest, FailedLoadsNameTheAddress) {
  // Three different failures: a file that does not exist, one that does not parse, and a folder in
  // place of a file.
  const char* addresses[] = {"levels/dog/preset.json", "levels/cat/broken.json", "levels/cat"};
  std::vector<AssetHandle<nlohmann::json>> handles;
  for (const char* address : addresses) handles.push_back(assets.LoadJsonAsync(address));
  // Capturing starts after the requests, so the messages found below were logged while the loads
  // completed.
  LogCapture log;
  MainThread::RunPending();
  for (std::size_t i = 0; i < handles.size(); ++i) {
    SCOPED_TRACE(addresses[i]);
    EXPECT_EQ(handles[i].Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(handles[i].Error().find(addresses[i]), std::string::npos) << handles[i].Error();
    EXPECT_TRUE(log.Contains(addresses[i]));
    // The result of a failed load can still be read and is a null value, so no exception is thrown
    // here.
    EXPECT_TRUE(handles[i].Result().is_null());
  }
}

TEST_F(AssetLoaderTest, AddressesCannotLeaveTheAssetsFolder) {
  const std::string secret = (folder / "secret.txt").string();
  // The list covers climbing from the start and from the middle, an absolute path, backslashes as
  // separators and a trailing line break. The asynchronous, immediate and existence calls must
  // agree on refusing them.
  for (const std::string& address : {std::string("../secret.txt"), secret,
                                    std::string("levels/../../secret.txt"),
                                    std::string("levels\\..\\..\\secret.txt"), std::string(""),
                                    std::string("levels/cat/preset.json\n")}) {
    SCOPED_TRACE(address);
    LogCapture log;
    auto handle = assets.LoadTextAsync(address);
    MainThread::RunPending();
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(handle.Result(), "");
    EXPECT_TRUE(log.Contains("refused"));
    std::string text;
    EXPECT_FALSE(assets.TryLoadText(address, text));
    EXPECT_FALSE(assets.Exists(address));
    assets.Release(handle);
  }
  EXPECT_TRUE(assets.Exists("levels/./cat/preset.json")) << "harmless dots are fine";
}

TEST_F(AssetLoaderTest, ReleasingDropsTheValueForEveryCopy) {
  auto first = assets.LoadTextAsync("levels/cat/preset.json");
  auto early = assets.LoadTextAsync("levels/cat/preset.json");
  bool earlyCalled = false;
  early.Completed([&](const AssetHandle<std::string>&) { earlyCalled = true; });
  EXPECT_EQ(assets.LiveHandleCount(), 2);

  assets.Release(early);  // before it completes: nobody is called
  MainThread::RunPending();
  EXPECT_FALSE(earlyCalled);
  EXPECT_EQ(assets.LiveHandleCount(), 1);

  // The copy refers to the same load as first. Releasing first therefore makes the copy invalid
  // and empties the text seen through it.
  AssetHandle<std::string> copy = first;
  ASSERT_FALSE(copy.Result().empty());
  assets.Release(first);
  EXPECT_FALSE(copy.IsValid());
  EXPECT_EQ(copy.Result(), "");
  LogCapture log;
  // The load is already gone, so this logs a message and leaves the live count at 0.
  assets.Release(copy);
  EXPECT_TRUE(log.Contains("released twice"));
  EXPECT_EQ(assets.LiveHandleCount(), 0);
}

Task<std::string> LoadPreset(AssetLoader& assets) {
  AssetHandle<std::string> handle =
      co_await assets.LoadTextAsync("levels/cat/preset.json").Completion();
  // The text has to be copied out before the release, which drops the loaded value.
  std::string text = handle.Result();
  assets.Release(handle);
  co_return text;
}

TEST_F(AssetLoaderTest, ALoadCanBeAwaited) {
  Task<std::string> task = LoadPreset(assets);
  EXPECT_FALSE(task.IsCompleted());
  MainThread::RunPending();
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result(), R"({"vertices": [1, 2]})");
  EXPECT_EQ(assets.LiveHandleCount(), 0);

  auto released = assets.LoadTextAsync("levels/cat/preset.json");
  // The waiter is taken before the release. A released load calls nobody back, so its task has to
  // be canceled or a coroutine awaiting it would never resume.
  Task<AssetHandle<std::string>> waiting = released.Completion();
  assets.Release(released);
  EXPECT_TRUE(waiting.IsCanceled()) << "a released load does not leave its waiter hanging";
}

TEST_F(AssetLoaderTest, SettingsLoadAtOnceByName) {
  nlohmann::json settings;
  // The name is turned into settings/UISettings.json. No RunPending is needed, because the value
  // is there when the call returns.
  ASSERT_TRUE(assets.TryLoadSettings("UISettings", settings));
  EXPECT_DOUBLE_EQ(settings["fadeDuration"].get<double>(), 0.3);

  LogCapture log;
  // Gives the target a known value, so that the missing file and the unparsable one can both be
  // shown to leave it unchanged.
  settings = {{"kept", true}};
  EXPECT_FALSE(assets.TryLoadSettings("SoundsSettings", settings));
  EXPECT_TRUE(log.Contains("settings/SoundsSettings.json"));
  EXPECT_FALSE(assets.TryLoadJson("levels/cat/broken.json", settings));
  EXPECT_EQ(settings["kept"], true) << "a failed load leaves the target alone";
}

}  // namespace
}  // namespace plenora::engine

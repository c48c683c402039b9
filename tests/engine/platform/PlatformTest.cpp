/*
 * Checks that the platform's default services write into the chosen data folder and that a test
 * double can take the place of one. The services are shared by the whole process, so the test
 * resets them at both ends.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/platform/storage/FileKeyValueStore.h"

namespace plenora::engine {
namespace {

using testing::TempFolder;

TEST(Platform, DefaultsLiveInTheDataFolderAndDoublesReplaceThem) {
  TempFolder folder;
  // The folder is set before Reset, so the services used below work in it and not in the player's
  // real data.
  DataFolder::Use(folder.path);
  Platform::Reset();
  Platform::Store().SetInt("isSoundActive", 0);
  EXPECT_EQ(FileKeyValueStore(folder / "prefs.json").GetInt("isSoundActive", 1), 0);
  Platform::Notifications().RegisterChannel({"main_channel", "Main", ""});
  EXPECT_TRUE(std::filesystem::exists(folder / "notifications.json"));

  auto audio = std::make_shared<RecordingAudio>();
  Platform::UseAudio(audio);
  Platform::Audio().PlaySound("sounds/click.wav");
  EXPECT_EQ(audio->PlayedSounds(), std::vector<std::string>{"sounds/click.wav"});

  Platform::Reset();
  DataFolder::Use({});
}

}  // namespace
}  // namespace plenora::engine

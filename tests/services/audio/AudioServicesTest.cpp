/*
 * Drives the sound, music and vibration services against recording engines placed in the Platform,
 * so each test asserts on what reached the engine, not on anything heard. The fixture builds both
 * recorders and a small sound list; a test then works a manager and reads the recorder, the
 * Director's inventory or the key-value store. Platform and Director are process-wide, so they are
 * set up before a test and dropped after it.
 */
#include <gtest/gtest.h>

#include "support/TempDataFolder.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/audio/RecordingAudio.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/platform/storage/MemoryKeyValueStore.h"
#include "frame/director/Director.h"
#include "frame/director/GlobalSettings.h"
#include "progress/Inventory.h"
#include "services/audio/AudioMrg.h"
#include "services/audio/SoundsManager.h"
#include "services/audio/VibrationManager.h"

using namespace plenora;

namespace {
class AudioServices : public ::testing::Test {
 protected:
  void SetUp() override {
    audio = std::make_shared<engine::RecordingAudio>();
    haptics = std::make_shared<engine::RecordingHaptics>();
    engine::Platform::UseAudio(audio);
    engine::Platform::UseHaptics(haptics);
    Director::Configure(GlobalSettings{});
    // Five entries, of which three are expected to stay in the list: one key occurs twice, one
    // entry has no key, and one has a number where the clip path belongs.
    settings = std::make_shared<SoundsSettings>(SoundsSettings::FromJson(nlohmann::json::parse(R"({
      "availableSounds": [
        {"key": "background_music", "audioClip": "sounds/old.wav", "volume": 0.3},
        {"key": "background_music", "audioClip": "sounds/music.wav", "volume": 0.5},
        {"key": "click", "audioClip": "sounds/click.wav", "volume": 0.8},
        {"audioClip": "sounds/nameless.wav"},
        {"key": "broken", "audioClip": 7}
      ]})")));
  }
  void TearDown() override {
    Director::Destroy();
    engine::Platform::Reset();
  }
  plenora::testing::TempDataFolder folder{"plenora-audio"};
  std::shared_ptr<engine::RecordingAudio> audio;
  std::shared_ptr<engine::RecordingHaptics> haptics;
  std::shared_ptr<SoundsSettings> settings;
};
}  // namespace

TEST_F(AudioServices, SettingsKeepTheLastEntryOfAKeyAndSkipBrokenOnes) {
  ASSERT_EQ(settings->availableSounds.size(), 3u);
  EXPECT_EQ(settings->GetSound("background_music")->audioClip, "sounds/music.wav");
  EXPECT_EQ(settings->GetSound("missing"), nullptr);
  // A number in place of the list gives empty settings, not an exception.
  EXPECT_TRUE(SoundsSettings::FromJson(nlohmann::json::parse(R"({"availableSounds": 3})")).availableSounds.empty());
}

// PlayMusic starts the track even while music is off, at volume 0, so switching on needs no second
// PlayMusic. The volume then becomes 1.0, not the 0.5 of the settings entry.
TEST_F(AudioServices, MusicSwitchedOffStartsSilentAndSwitchingOnGivesFullVolume) {
  SoundsManager sounds(settings);
  sounds.IsMusicEnabled(false);
  sounds.PlayMusic("background_music");
  EXPECT_EQ(audio->CurrentMusic(), "sounds/music.wav");
  EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.0f);
  sounds.IsMusicEnabled(true);
  EXPECT_FLOAT_EQ(audio->MusicVolume(), 1.0f);
  EXPECT_TRUE(Director::Inventory()->IsMusicEnabled());
}

TEST_F(AudioServices, SoundsPlayAtTheirVolumeOnlyWhileEnabledAndUnknownKeysPlayNothing) {
  SoundsManager sounds(settings);
  sounds.PlaySound("click");
  sounds.PlaySound("nothing-like-it");
  sounds.IsSoundsEnabled(false);
  sounds.PlaySound("click");
  const auto& calls = audio->Calls();
  std::vector<float> clickScales;
  // Three PlaySound calls leave two records: the unknown key never reaches the engine, while the
  // click made with sounds off does, scaled to 0 instead of 0.8.
  for (const auto& c : calls)
    if (c.operation == "PlaySound") clickScales.push_back(c.value);
  EXPECT_EQ(clickScales, (std::vector<float>{0.8f, 0.0f}));
  EXPECT_FALSE(Director::Inventory()->IsSoundsEnabled());
}

TEST_F(AudioServices, VibrationMappingAndSwitch) {
  using engine::HapticKind;
  // Light and Medium both map to the Medium haptic, and None must play nothing.
  const std::pair<VibrationType, std::vector<HapticKind>> table[] = {
      {VibrationType::None, {}},
      {VibrationType::Light, {HapticKind::Medium}},
      {VibrationType::Medium, {HapticKind::Medium}},
      {VibrationType::Heavy, {HapticKind::Heavy}},
      {VibrationType::Failure, {HapticKind::Failure}},
      {VibrationType::Vibrate, {HapticKind::Vibrate}},
  };
  for (const auto& [type, expected] : table) {
    // The recorder accumulates, so it is emptied for each row; otherwise a row would also see the
    // haptics of the rows before it.
    haptics->ClearPlayed();
    VibrationManager::Play(type);
    EXPECT_EQ(haptics->Played(), expected) << static_cast<int>(type);
  }
  VibrationManager::IsHapticEnabled(false);
  // The last table row left a Vibrate behind, which would fail the emptiness check below.
  haptics->ClearPlayed();
  VibrationManager::Play(VibrationType::Heavy);
  EXPECT_TRUE(haptics->Played().empty());
  EXPECT_FALSE(Director::Inventory()->IsHapticEnabled());
  EXPECT_FALSE(VibrationManager::IsHapticEnabled());
}

TEST_F(AudioServices, ChannelSoundSwitchSilencesEverythingAndIsStored) {
  auto store = std::make_shared<engine::MemoryKeyValueStore>();
  engine::Platform::UseStore(store);
  AudioMrg manager;
  manager.ToggleSound(false);
  EXPECT_FLOAT_EQ(audio->MasterVolume(), 0.0f);
  // The fallback of 1 is what an absent key would return, so 0 proves that the switch was really
  // written.
  EXPECT_EQ(store->GetInt(AudioMrg::kSoundKey, 1), 0);
  manager.ToggleVibrate(false);
  EXPECT_EQ(store->GetInt(AudioMrg::kVibrateKey, 1), 0);
  EXPECT_FALSE(AudioMrg::isVibrateActive());
}

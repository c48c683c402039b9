/*
 * Plays a generated tone through SDL_mixer and asks the mixer itself what is playing and how loud.
 * The fixture selects SDL's dummy driver and writes the clip into a temporary assets folder, so
 * neither a sound card nor a stored file is needed. The last test covers the recording
 * implementation, which notes calls for other tests to compare.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "TempFolder.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/log/Log.h"

namespace plenora::engine {
namespace {

using testing::TempFolder;

// A short 16-bit mono PCM tone.
std::string Wav(int samples) {
  // WAV numbers are stored low byte first, so 22050, which is 0x5622, becomes the bytes 22 56 00
  // 00 in hex.
  auto put32 = [](std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto put16 = [](std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v));
    s.push_back(static_cast<char>(v >> 8));
  };
  std::string wav = "RIFF";
  // Counts what follows this field: 36 bytes of headers plus 2 per sample, so 22050 samples give
  // 44136.
  put32(wav, 36 + samples * 2);
  wav += "WAVEfmt ";
  put32(wav, 16);
  put16(wav, 1);
  put16(wav, 1);
  put32(wav, 22050);
  // Bytes per second: 22050 samples of 2 bytes on one channel.
  put32(wav, 44100);
  put16(wav, 2);
  put16(wav, 16);
  wav += "data";
  put32(wav, samples * 2);
  // A square wave that changes sign after 20 samples. Its period of 40 samples gives a tone of
  // about 551 Hz.
  for (int i = 0; i < samples; ++i) put16(wav, (i / 20) % 2 ? 0x2000 : 0xE000);
  return wav;
}

class SdlMixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // At 22050 samples per second the clip lasts one second, long enough to be still playing when
    // the mixer is asked.
    assets.Write("sounds/click.wav", Wav(22050));
  }
  TempFolder assets;
};

TEST_F(SdlMixerAudioTest, PlaysClipsFromTheAssetsFolder) {
  SdlMixerAudio audio(assets.path);
  ASSERT_TRUE(audio.IsOpen());
  audio.PlaySound("sounds/click.wav");
  EXPECT_GE(Mix_Playing(-1), 1);
  audio.PlayMusic("sounds/click.wav");
  EXPECT_EQ(audio.CurrentMusic(), "sounds/click.wav");
  EXPECT_TRUE(Mix_PlayingMusic());
  audio.StopMusic();
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_EQ(audio.CurrentMusic(), "");
}

TEST_F(SdlMixerAudioTest, MissingOrEscapingClipsLogAndPlayNothing) {
  SdlMixerAudio audio(assets.path);
  ASSERT_TRUE(audio.IsOpen());
  for (const char* clip : {"sounds/missing.wav", "../outside.wav", "/etc/passwd"}) {
    SCOPED_TRACE(clip);
    LogCapture log;
    audio.PlaySound(clip);
    audio.PlayMusic(clip);
    // Passing -1 asks about all channels together, so a clip started on whichever channel would be
    // noticed.
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(audio.CurrentMusic(), "");
    EXPECT_TRUE(log.Contains(clip)) << "the log names the clip";
  }
}

TEST_F(SdlMixerAudioTest, MuteAndMasterVolumeSitOverMusicAndSounds) {
  SdlMixerAudio audio(assets.path);
  ASSERT_TRUE(audio.IsOpen());
  audio.PlayMusic("sounds/click.wav");
  audio.SetMusicVolume(0.5f);
  audio.SetMasterVolume(0.5f);
  // Music volume is multiplied by the master volume: 0.5 * 0.5 of the maximum 128 is 32. The
  // argument -1 reads the level without changing it.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
  audio.SetMuted(true);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_EQ(Mix_MasterVolume(-1), 0);
  audio.SetMuted(false);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.5f) << "muting does not change the levels";
}

TEST(RecordingAudio, RecordsEveryCallInOrder) {
  RecordingAudio audio;
  audio.SetMusicVolume(0.0f);
  audio.PlayMusic("sounds/music.ogg");
  audio.PlaySound("sounds/click.wav", 0.8f);
  audio.SetMasterVolume(2.0f);
  // The record keeps the arguments as passed, so the volume 2.0 appears here while the stored
  // master volume is clamped to 1.
  const std::vector<RecordingAudio::Call> expected{{"SetMusicVolume", "", 0.0f},
                                        {"PlayMusic", "sounds/music.ogg", 0.0f},
                                        {"PlaySound", "sounds/click.wav", 0.8f},
                                        {"SetMasterVolume", "", 2.0f}};
  EXPECT_EQ(audio.Calls(), expected);
  EXPECT_FLOAT_EQ(audio.MasterVolume(), 1.0f) << "volumes are clamped to 0..1";
  EXPECT_EQ(audio.CurrentMusic(), "sounds/music.ogg");
}

}  // namespace
}  // namespace plenora::engine

/*
 * Plays one looping music track and cached sound effects through SDL_mixer, using the levels
 * inherited from AudioLevels. Each overridden setter updates the base first and then pushes the
 * result to the mixer, so the Apply methods read the new value. Clip names become files through
 * TryResolve, and loaded chunks stay in the map until the destructor. The open flag guards the
 * mixer calls, so levels can still change when no device was opened.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/log/Log.h"
#include "engine/platform/assets/AssetAddress.h"
#include "engine/platform/storage/Files.h"

namespace plenora::engine {
namespace {

// Adding 0.5 before the cast rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 +
// 0.5, cut to 90.
int MixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

SdlMixerAudio::SdlMixerAudio(std::filesystem::path assetsFolder)
    : assetsFolder(std::move(assetsFolder)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error(std::string("[Audio] no audio: ") + SDL_GetError());
    return;
  }
  // Kept apart from open, so the destructor still shuts the subsystem down when the device could
  // not be opened.
  subsystemStarted = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Error(std::string("[Audio] cannot open the audio device: ") + Mix_GetError());
    return;
  }
  open = true;
  Mix_AllocateChannels(16);
  ApplyMasterVolume();
}

SdlMixerAudio::~SdlMixerAudio() {
  if (open) {
    // Playback is halted and its data freed while the device is still open; Mix_CloseAudio must
    // come after that.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    if (track != nullptr) Mix_FreeMusic(track);
    for (auto& [clip, chunk] : chunks) {
      if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
  }
  if (subsystemStarted) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool SdlMixerAudio::TryResolve(std::string_view clip, std::filesystem::path& file) const {
  std::string error;
  if (AssetAddress::TryResolve(assetsFolder, clip, file, error)) return true;
  Log::Error("[Audio] " + error);
  return false;
}

void SdlMixerAudio::PlayMusic(std::string_view clip) {
  // Comes before the open check, so the base hears of the stop even without a device, and the old
  // track is freed before its pointer is overwritten.
  StopMusic();
  if (!open) return;
  std::filesystem::path file;
  if (!TryResolve(clip, file)) return;
  track = Mix_LoadMUS(file.c_str());
  if (track == nullptr) {
    Log::Error("[Audio] cannot load music '" + std::string(clip) + "': " + Mix_GetError());
    return;
  }
  ApplyMusicVolume();
  if (Mix_PlayMusic(track, -1) != 0) {
    Log::Error("[Audio] cannot play music '" + std::string(clip) + "': " + Mix_GetError());
    Mix_FreeMusic(track);
    track = nullptr;
    return;
  }
  music = std::string(clip);
}

void SdlMixerAudio::StopMusic() {
  AudioLevels::StopMusic();
  if (track == nullptr) return;
  Mix_HaltMusic();
  Mix_FreeMusic(track);
  track = nullptr;
}

void SdlMixerAudio::SetMusicVolume(float volume) {
  AudioLevels::SetMusicVolume(volume);
  ApplyMusicVolume();
}

// A failure is stored as nullptr too, so asking again for a missing clip finds the entry and
// neither touches the disk nor logs a second time.
Mix_Chunk* SdlMixerAudio::Chunk(const std::string& clip) {
  auto found = chunks.find(clip);
  if (found != chunks.end()) return found->second;
  Mix_Chunk* chunk = nullptr;
  std::filesystem::path file;
  if (TryResolve(clip, file)) {
    if (!Files::Exists(file)) {
      Log::Error("[Audio] no sound file for '" + clip + "'");
    } else {
      chunk = Mix_LoadWAV(file.c_str());
      if (chunk == nullptr) Log::Error("[Audio] cannot load sound '" + clip + "': " + Mix_GetError());
    }
  }
  chunks.emplace(clip, chunk);
  return chunk;
}

void SdlMixerAudio::PlaySound(std::string_view clip, float volumeScale) {
  if (!open) return;
  Mix_Chunk* chunk = Chunk(std::string(clip));
  if (chunk == nullptr) return;
  // The sounds volume is read at each play, so a change is heard from the next play on. Levels of
  // 0.5 and scale 0.5 give 0.25, or 32 of 128.
  Mix_VolumeChunk(chunk, MixerVolume(soundsVolume * Clamp(volumeScale)));
  // No free channel just drops the sound: a busy moment is no error.
  Mix_PlayChannel(-1, chunk, 0);
}

void SdlMixerAudio::SetMasterVolume(float volume) {
  AudioLevels::SetMasterVolume(volume);
  ApplyMasterVolume();
}

void SdlMixerAudio::SetMuted(bool value) {
  AudioLevels::SetMuted(value);
  ApplyMasterVolume();
}

void SdlMixerAudio::ApplyMusicVolume() {
  if (open) Mix_VolumeMusic(MixerVolume(musicVolume * Master()));
}

void SdlMixerAudio::ApplyMasterVolume() {
  if (!open) return;
  Mix_MasterVolume(MixerVolume(Master()));  // chunks only; music folds the master in itself
  ApplyMusicVolume();
}

}  // namespace plenora::engine

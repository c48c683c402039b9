#pragma once
// Audio through SDL_mixer. Clips are asset addresses below the assets folder; a clip that cannot
// be loaded is logged once and plays nothing. Without an audio device every call is silent.
#include <filesystem>
#include <map>
#include <string>

#include "engine/audio/AudioLevels.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace plenora::engine {

class SdlMixerAudio : public AudioLevels {
 public:
  explicit SdlMixerAudio(std::filesystem::path assetsFolder);
  ~SdlMixerAudio() override;
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  bool IsOpen() const { return open; }

  void PlayMusic(std::string_view clip) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  void PlaySound(std::string_view clip, float volumeScale = 1.0f) override;
  void SetMasterVolume(float volume) override;
  void SetMuted(bool muted) override;

 private:
  bool TryResolve(std::string_view clip, std::filesystem::path& file) const;
  Mix_Chunk* Chunk(const std::string& clip);
  void ApplyMusicVolume();
  void ApplyMasterVolume();

  std::filesystem::path assetsFolder;
  bool subsystemStarted = false;
  bool open = false;
  Mix_Music* track = nullptr;
  std::map<std::string, Mix_Chunk*> chunks;  // nullptr: a clip that failed to load
};

}  // namespace plenora::engine

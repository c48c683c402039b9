#pragma once
// Audio playback: one looping music track and one-shot sounds, addressed by their clip's asset
// address ("sounds/click.wav"). Volumes are 0..1; master volume and mute sit over both.
#include <string>
#include <string_view>

namespace plenora::engine {

class IAudio {
 public:
  virtual ~IAudio() = default;

  // Replaces the current track and loops it until StopMusic or the next PlayMusic.
  virtual void PlayMusic(std::string_view clip) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual float MusicVolume() const = 0;
  // The clip of the track that plays; empty when none does.
  virtual const std::string& CurrentMusic() const = 0;

  // Plays a clip once, at the sounds volume times `volumeScale`.
  virtual void PlaySound(std::string_view clip, float volumeScale = 1.0f) = 0;
  virtual void SetSoundsVolume(float volume) = 0;
  virtual float SoundsVolume() const = 0;

  virtual void SetMasterVolume(float volume) = 0;
  virtual float MasterVolume() const = 0;
  virtual void SetMuted(bool muted) = 0;
  virtual bool IsMuted() const = 0;
};

}  // namespace plenora::engine

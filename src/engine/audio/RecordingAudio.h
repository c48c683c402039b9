#pragma once
// The audio double for tests: keeps the levels and records every call in order.
#include <string>
#include <vector>

#include "engine/audio/AudioLevels.h"

namespace plenora::engine {

class RecordingAudio : public AudioLevels {
 public:
  struct Call {
    std::string operation;  // "PlayMusic", "StopMusic", "SetMusicVolume", "PlaySound", ...
    std::string clip;       // for PlayMusic and PlaySound
    float value = 0.0f;     // the volume, scale or mute flag (1 or 0)

    bool operator==(const Call&) const = default;
  };

  void PlayMusic(std::string_view clip) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  void PlaySound(std::string_view clip, float volumeScale = 1.0f) override;
  void SetSoundsVolume(float volume) override;
  void SetMasterVolume(float volume) override;
  void SetMuted(bool muted) override;

  const std::vector<Call>& Calls() const { return calls; }
  // The clips of every PlaySound call, in order.
  std::vector<std::string> PlayedSounds() const;
  void ClearCalls() { calls.clear(); }

 private:
  std::vector<Call> calls;
};

}  // namespace plenora::engine

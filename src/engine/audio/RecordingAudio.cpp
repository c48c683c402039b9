/*
 * Logs audio calls in order instead of sending them to a device. The setters and StopMusic update
 * the levels in AudioLevels first, so the getters answer as usual, then append an entry to
 * `calls`.
 */
#include "engine/audio/RecordingAudio.h"

namespace plenora::engine {

void RecordingAudio::PlayMusic(std::string_view clip) {
  music = std::string(clip);
  calls.push_back({"PlayMusic", music, musicVolume});
}

void RecordingAudio::StopMusic() {
  AudioLevels::StopMusic();
  calls.push_back({"StopMusic", "", 0.0f});
}

void RecordingAudio::SetMusicVolume(float volume) {
  AudioLevels::SetMusicVolume(volume);
  // Logs the volume as requested, before clamping: for 1.5 the entry holds 1.5 while MusicVolume()
  // answers 1.
  calls.push_back({"SetMusicVolume", "", volume});
}

void RecordingAudio::PlaySound(std::string_view clip, float volumeScale) {
  calls.push_back({"PlaySound", std::string(clip), volumeScale});
}

void RecordingAudio::SetSoundsVolume(float volume) {
  AudioLevels::SetSoundsVolume(volume);
  calls.push_back({"SetSoundsVolume", "", volume});
}

void RecordingAudio::SetMasterVolume(float volume) {
  AudioLevels::SetMasterVolume(volume);
  calls.push_back({"SetMasterVolume", "", volume});
}

void RecordingAudio::SetMuted(bool value) {
  AudioLevels::SetMuted(value);
  calls.push_back({"SetMuted", "", value ? 1.0f : 0.0f});
}

// Clips come back in call order, with repeats kept; music is left out.
std::vector<std::string> RecordingAudio::PlayedSounds() const {
  std::vector<std::string> played;
  for (const auto& call : calls) {
    if (call.operation == "PlaySound") played.push_back(call.clip);
  }
  return played;
}

}  // namespace plenora::engine

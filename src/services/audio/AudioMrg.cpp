/*
 * Loads the two switches in Awake, applies the sound switch in Start, and on a toggle updates the
 * running game's flag and saves it.
 */
#include "services/audio/AudioMrg.h"

#include "engine/audio/IAudio.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/IKeyValueStore.h"

namespace plenora {

void AudioMrg::Awake() {
  instance() = this;
  auto& store = engine::Platform::Store();
  // A missing key reads as 1, so both switches start on; a stored value other than 1 means off.
  isSoundActive() = store.GetInt(kSoundKey, 1) == 1;
  isVibrateActive() = store.GetInt(kVibrateKey, 1) == 1;
}

void AudioMrg::Start() { engine::Platform::Audio().SetMasterVolume(isSoundActive() ? 1.0f : 0.0f); }

void AudioMrg::OnDestroy() {
  // Leaves the slot alone if another AudioMrg has registered since.
  if (instance() == this) instance() = nullptr;
}

void AudioMrg::ToggleSound(bool on) {
  isSoundActive() = on;
  engine::Platform::Audio().SetMasterVolume(on ? 1.0f : 0.0f);
  auto& store = engine::Platform::Store();
  store.SetInt(kSoundKey, on ? 1 : 0);
  store.Save();
}

void AudioMrg::ToggleVibrate(bool on) {
  isVibrateActive() = on;
  auto& store = engine::Platform::Store();
  store.SetInt(kVibrateKey, on ? 1 : 0);
  store.Save();
}

}  // namespace plenora

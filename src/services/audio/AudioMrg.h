#pragma once
// The channel edition's own audio switches, kept in the key-value store: its sound switch sets
// the master volume over everything, its vibration switch is read by the channel panel only.
#include "engine/core/Component.h"
#include "frame/session/RunningGame.h"

namespace plenora {

class AudioMrg : public engine::Component {
 public:
  static constexpr const char* kSoundKey = "isSoundActive";
  static constexpr const char* kVibrateKey = "isVibrateActive";

  static bool& isSoundActive() { return RunningGame::Current().isSoundActive; }  // state: frame/session/RunningGame.h
  static bool& isVibrateActive() { return RunningGame::Current().isVibrateActive; }  // state: frame/session/RunningGame.h
  static AudioMrg*& instance() { return RunningGame::Current().audio; }  // state: frame/session/RunningGame.h

  void ToggleSound(bool on);
  void ToggleVibrate(bool on);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace plenora

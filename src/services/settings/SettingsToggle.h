#pragma once
// One switch of the settings screen: shows its state through "Enabled" / "Disabled" and, while
// enabled, flips on a click and tells its listeners the new state.
#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace plenora {

namespace engine {
class Animator;
class Button;
}  // namespace engine

class SettingsToggle : public engine::Component {
 public:
  engine::Animator* animator = nullptr;  // the one on the same node when not set
  engine::Button* button = nullptr;      // the one on the same node when not set
  engine::CallbackList<bool> OnStateChanged;

  bool IsEnabled() const { return isEnabled; }
  // Shows `enabled` without telling the listeners.
  void Initialize(bool enabled);
  void AddOnStateChangedListener(engine::Callback<bool> listener) { OnStateChanged.Add(std::move(listener)); }
  void RemoveOnStateChangedListener(const engine::Callback<bool>& listener) { OnStateChanged.Remove(listener); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();
  void ShowState();
  bool isEnabled = false;
};

}  // namespace plenora

/*
 * Plays music and sounds by key, with the volume taken from the sound's settings or 0 when the
 * player's switch is off. The switches are read from the inventory on each call, and changing one
 * stores it, sets the engine volume and reports a user property, in that order.
 */
#include "services/audio/SoundsManager.h"

#include "engine/platform/Platform.h"
#include "frame/director/Director.h"
#include "progress/Inventory.h"
#include "services/analytics/IAnalytics.h"
#include "services/host/AppHost.h"

namespace plenora {
namespace {
// Without a save file (tests, or a start that failed to read it) both switches count as on.
bool SavedSwitch(bool (Inventory::*read)() const) {
  const auto* inventory = Director::Inventory();
  return inventory ? (inventory->*read)() : true;
}

void ReportSwitch(const char* property, bool value) {
  if (AppHost::State() == AppHostState::NotConfigured) return;
  if (auto* analytics = AppHost::Analytics()) analytics->SetUserProperty(property, value);
}
}  // namespace

// Null settings are replaced by an empty set, so settings_ is never null and can be dereferenced
// without a test.
SoundsManager::SoundsManager(std::shared_ptr<const SoundsSettings> settings)
    : settings_(settings ? std::move(settings) : std::make_shared<SoundsSettings>()) {}

void SoundsManager::PlayMusic(const std::string& key) {
  const auto* sound = settings_->GetSound(key);
  if (!sound) return;
  auto& audio = engine::Platform::Audio();
  // The volume is set before the track starts, so it does not begin at the previous volume. With
  // music off the track still starts, at volume 0.
  audio.SetMusicVolume(IsMusicEnabled() ? sound->volume : 0.0f);
  audio.PlayMusic(sound->audioClip);
}

void SoundsManager::PlaySound(const std::string& key) {
  const auto* sound = settings_->GetSound(key);
  if (!sound) return;
  engine::Platform::Audio().PlaySound(sound->audioClip, IsSoundsEnabled() ? sound->volume : 0.0f);
}

bool SoundsManager::IsMusicEnabled() const { return SavedSwitch(&Inventory::IsMusicEnabled); }

void SoundsManager::IsMusicEnabled(bool value) {
  // Without an inventory the volume still changes and the report is still made, but the choice is
  // not stored.
  if (auto* inventory = Director::Inventory()) inventory->IsMusicEnabled(value);
  engine::Platform::Audio().SetMusicVolume(value ? 1.0f : 0.0f);
  ReportSwitch("music", value);
}

bool SoundsManager::IsSoundsEnabled() const { return SavedSwitch(&Inventory::IsSoundsEnabled); }

void SoundsManager::IsSoundsEnabled(bool value) {
  if (auto* inventory = Director::Inventory()) inventory->IsSoundsEnabled(value);
  engine::Platform::Audio().SetSoundsVolume(value ? 1.0f : 0.0f);
  ReportSwitch("sounds", value);
}

}  // namespace plenora

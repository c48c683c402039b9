// Upgrades of saves written by earlier versions, run at every load.
#include <charconv>

#include "engine/log/Log.h"
#include "engine/platform/AppVersion.h"
#include "progress/Inventory.h"

namespace plenora {
namespace {

// Splits at "."; a part is read by its leading digits, so "6-beta" is 6 and "x" is 0.
std::vector<long long> VersionParts(const std::string& version) {
  std::vector<long long> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(version.find('.', start), version.size());
    long long value = 0;
    const char* first = version.data() + start;
    const char* last = version.data() + end;
    auto [stop, error] = std::from_chars(first, last, value);
    if (error != std::errc() || stop != last) {
      engine::Log::Warning("[Inventory] version '" + version + "' has a part that is not a number");
      if (error != std::errc()) value = 0;
    }
    parts.push_back(value);
    if (end == version.size()) return parts;
    start = end + 1;
  }
}

}  // namespace

bool Inventory::IsMigrationRequired(const std::string& targetVersion) const {
  // Saves from before versions were recorded need every migration; a fresh one needs none.
  if (version.empty()) return !isFirstLaunch;
  const auto stored = VersionParts(version);
  const auto target = VersionParts(targetVersion);
  for (std::size_t i = 0; i < std::min(stored.size(), target.size()); ++i) {
    if (stored[i] != target[i]) return stored[i] < target[i];
  }
  return false;
}

void Inventory::Migrate() {
  // 1.0.4 changed nothing that is stored.
  if (IsMigrationRequired("1.0.6")) {
    if (isTutorialComplete) {
      for (const char* id : {"onboarding", "collection", "zoom", "dynamic_undo", "dynamic_double_tap", "undo", "hint"})
        CompleteTutorial(id);
    }
    totalLevelsCompleteCount = CompletedLevelsCount();
  }
  if (IsMigrationRequired("1.0.8") && IsTutorialComplete("hint_and_undo")) {
    for (const char* id : {"collection", "hint", "undo"}) CompleteTutorial(id);
  }
  version = std::string(engine::AppVersion());
  Save();
}

}  // namespace plenora

/*
 * Records the player's style and applies it. Choose writes the key-value store first, then the
 * save and the styles manager, skipping either of these two when absent.
 */
#include "services/styles/PlayerStyle.h"

#include "engine/platform/Platform.h"
#include "engine/platform/storage/IKeyValueStore.h"
#include "frame/director/Director.h"
#include "progress/Inventory.h"
#include "services/styles/StylesManager.h"

namespace plenora::PlayerStyle {

void Choose(const std::string& style) {
  auto& store = engine::Platform::Store();
  store.SetString(kKey, style);
  store.Save();
  if (auto* inventory = Director::Inventory()) inventory->Style(style);
  if (auto* styles = Director::Styles()) styles->ApplyStyle(style);
}

bool TryGetChoice(std::string& style) {
  std::string stored = engine::Platform::Store().GetString(kKey);
  // `style` stays untouched here, so the caller keeps its own value.
  if (stored.empty()) return false;
  style = std::move(stored);
  return true;
}

}  // namespace plenora::PlayerStyle

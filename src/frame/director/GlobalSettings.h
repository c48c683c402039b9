#pragma once
// The game's settings asset: the per-subsystem settings records plus the developer switch that
// opens every level. Held by the Director; the records are shared with the subsystems using them.
#include <memory>

namespace plenora {

struct PlaygroundsSettings;
struct UISettings;
struct ContentSettings;
struct SoundsSettings;
class UserRanksCollection;

class GlobalSettings {
 public:
  std::shared_ptr<PlaygroundsSettings> playgroundsSettings;
  std::shared_ptr<UISettings> uiSettings;
  std::shared_ptr<ContentSettings> contentSettings;
  std::shared_ptr<struct SoundsSettings> soundsSettings;
  std::shared_ptr<UserRanksCollection> ranksCollection;
  bool isContentOpen = false;

  PlaygroundsSettings* Playgrounds() const { return playgroundsSettings.get(); }
  UISettings* UI() const { return uiSettings.get(); }
  ContentSettings* Content() const { return contentSettings.get(); }
  struct SoundsSettings* SoundsSettings() const { return soundsSettings.get(); }
  UserRanksCollection* RanksCollection() const { return ranksCollection.get(); }

  // While on, every level and the daily challenge count as unlocked; the console flips it.
  bool IsContentOpenDebug() const { return isContentOpen; }
  void IsContentOpenDebug(bool open) { isContentOpen = open; }
};

}  // namespace plenora

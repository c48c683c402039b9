#pragma once
// The game's slots: one static holder of the bus, the gameplay container, the save file and the
// managers, seen by every layer through forward declarations. The two phases that fill the slots
// are the composition's (src/game/director: DirectorConfigure.cpp, DirectorInitialize.cpp), so
// that the frame names no manager above it; a program or test that calls them links the game
// layer. Every slot is empty until the phase that creates it, and again after Destroy; callers
// that may run outside a configured game check for that.
#include <memory>

#include "frame/director/GlobalSettings.h"

namespace plenora {

class IEventBus;
class IServiceContainer;
class PlaygroundsManager;
class ContentManager;
class SoundsManager;
class StylesManager;
class UIManager;
class Inventory;
class TutorialController;
class NotificationsManager;
class DeviceInfo;
class ILevelCatalogue;
class ITutorialState;

class Director {
 public:
  Director() = delete;

  // First phase: needs nothing but the save file on disk. Throws "Director already configured!"
  // on a configured Director and then changes nothing.
  static void Configure(plenora::GlobalSettings settings);
  // Second phase, once the host's services are up: playgrounds, content, sounds, screens,
  // tutorials and device info. Throws "Director isn't configured!" before Configure.
  static void Initialize();
  // Back to the unconfigured state. Nothing in a normal run calls it.
  static void Destroy();

  static IEventBus* EventBus() { return eventBus_.get(); }
  static IServiceContainer* Container() { return container_.get(); }
  static plenora::GlobalSettings* GlobalSettings() { return globalSettings_.get(); }
  static PlaygroundsManager* Playgrounds() { return playgrounds_.get(); }
  static ContentManager* Content() { return content_.get(); }
  static SoundsManager* Sounds() { return sounds_.get(); }
  static StylesManager* Styles() { return styles_.get(); }
  static UIManager* UI() { return ui_.get(); }
  static plenora::Inventory* Inventory() { return inventory_.get(); }
  static TutorialController* Tutorial() { return tutorial_.get(); }
  static NotificationsManager* Notifications() { return notifications_.get(); }
  static plenora::DeviceInfo* DeviceInfo() { return deviceInfo_.get(); }
  // The content manager and the tutorial controller seen through the small interfaces that the
  // services declare; the composition fills them with Content() and Tutorial().
  static ILevelCatalogue* LevelCatalogue() { return levelCatalogue_.get(); }
  static ITutorialState* TutorialState() { return tutorialState_.get(); }

 private:
  // Tests fill the slots that Initialize fills in the game.
  friend struct DirectorTestAccess;

  // shared_ptr keeps the deleter with the object, so the slots need no complete types here.
  inline static std::shared_ptr<IEventBus> eventBus_;
  inline static std::shared_ptr<IServiceContainer> container_;
  inline static std::shared_ptr<plenora::GlobalSettings> globalSettings_;
  inline static std::shared_ptr<PlaygroundsManager> playgrounds_;
  inline static std::shared_ptr<ContentManager> content_;
  inline static std::shared_ptr<SoundsManager> sounds_;
  inline static std::shared_ptr<StylesManager> styles_;
  inline static std::shared_ptr<UIManager> ui_;
  inline static std::shared_ptr<plenora::Inventory> inventory_;
  inline static std::shared_ptr<TutorialController> tutorial_;
  inline static std::shared_ptr<NotificationsManager> notifications_;
  inline static std::shared_ptr<plenora::DeviceInfo> deviceInfo_;
  inline static std::shared_ptr<ILevelCatalogue> levelCatalogue_;
  inline static std::shared_ptr<ITutorialState> tutorialState_;
};

}  // namespace plenora

#pragma once
// The platform services the game reaches, one of each. The app installs the backends it chose at
// start (tests install doubles); a service asked for before one was installed gets the desktop
// backend. Main thread only. Install the assets before the audio: clips resolve against the
// assets folder the audio backend found when it was made.
#include <memory>

#include "engine/audio/IAudio.h"
#include "engine/haptics/IHaptics.h"
#include "engine/platform/assets/AssetLoader.h"
#include "engine/platform/clock/IClock.h"
#include "engine/platform/http/IHttpClient.h"
#include "engine/platform/notifications/INotificationCenter.h"
#include "engine/platform/storage/IFileStore.h"
#include "engine/platform/storage/IKeyValueStore.h"
#include "engine/platform/web/IUrlOpener.h"

namespace plenora::engine {

class Platform {
 public:
  static IKeyValueStore& Store();          // default: "prefs.json" in the data folder
  static AssetLoader& Assets();            // default: the "assets" folder of the working folder
  static IHttpClient& Http();              // default: libcurl
  static INotificationCenter& Notifications();  // default: "notifications.json" in the data folder
  static IUrlOpener& Urls();               // default: xdg-open
  static IAudio& Audio();                  // default: SDL_mixer over the assets folder
  static IHaptics& Haptics();              // default: game controller rumble
  // Shared: the save workers keep it for as long as they write.
  static std::shared_ptr<IFileStore> FileStore();  // default: the disk
  static IClock& Clock();                  // default: the machine's local time

  static void UseStore(std::shared_ptr<IKeyValueStore> store);
  static void UseAssets(std::shared_ptr<AssetLoader> assets);
  static void UseHttp(std::shared_ptr<IHttpClient> http);
  static void UseNotifications(std::shared_ptr<INotificationCenter> notifications);
  static void UseUrls(std::shared_ptr<IUrlOpener> urls);
  static void UseAudio(std::shared_ptr<IAudio> audio);
  static void UseHaptics(std::shared_ptr<IHaptics> haptics);
  static void UseFileStore(std::shared_ptr<IFileStore> files);
  static void UseClock(std::shared_ptr<IClock> clock);

  // Drops every installed service (between tests, and at exit before SDL shuts down).
  static void Reset();
};

}  // namespace plenora::engine

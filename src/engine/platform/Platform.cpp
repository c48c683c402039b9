#include "engine/platform/Platform.h"

#include "engine/audio/SdlMixerAudio.h"
#include "engine/haptics/ControllerHaptics.h"
#include "engine/platform/clock/SystemClock.h"
#include "engine/platform/http/CurlHttpClient.h"
#include "engine/platform/notifications/FileNotificationCenter.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/platform/storage/FileKeyValueStore.h"
#include "engine/platform/web/SystemUrlOpener.h"

namespace plenora::engine {
namespace {

struct Services {
  std::shared_ptr<IKeyValueStore> store;
  std::shared_ptr<AssetLoader> assets;
  std::shared_ptr<IHttpClient> http;
  std::shared_ptr<INotificationCenter> notifications;
  std::shared_ptr<IUrlOpener> urls;
  std::shared_ptr<IAudio> audio;
  std::shared_ptr<IHaptics> haptics;
  std::shared_ptr<IFileStore> files;
  std::shared_ptr<IClock> clock;
};

Services& Installed() {
  static Services services;
  return services;
}

// make runs only for an empty slot, so a default that is replaced before its first use is never
// built. Passing null to a Use method empties the slot, and the next access brings the default
// back.
template <class T, class Make>
T& OrDefault(std::shared_ptr<T>& slot, Make make) {
  if (!slot) slot = make();
  return *slot;
}

}  // namespace

IKeyValueStore& Platform::Store() {
  return OrDefault(Installed().store, [] {
    return std::make_shared<FileKeyValueStore>(DataFolder::PathOf(FileKeyValueStore::FileName), FileStore());
  });
}

AssetLoader& Platform::Assets() {
  return OrDefault(Installed().assets, [] { return std::make_shared<AssetLoader>("assets"); });
}

IHttpClient& Platform::Http() {
  return OrDefault(Installed().http, [] { return std::make_shared<CurlHttpClient>(); });
}

INotificationCenter& Platform::Notifications() {
  return OrDefault(Installed().notifications, [] {
    return std::make_shared<FileNotificationCenter>(
        DataFolder::PathOf(FileNotificationCenter::FileName));
  });
}

IUrlOpener& Platform::Urls() {
  return OrDefault(Installed().urls, [] { return std::make_shared<SystemUrlOpener>(); });
}

IAudio& Platform::Audio() {
  // Asks Assets for its root, so the first call here may fill that slot too. The root is read
  // once: call UseAssets before this, since a later call does not rebuild the audio service.
  return OrDefault(Installed().audio,
                   [] { return std::make_shared<SdlMixerAudio>(Assets().Root()); });
}

IHaptics& Platform::Haptics() {
  return OrDefault(Installed().haptics, [] { return std::make_shared<ControllerHaptics>(); });
}

std::shared_ptr<IFileStore> Platform::FileStore() {
  OrDefault(Installed().files, [] { return std::make_shared<DiskFileStore>(); });
  return Installed().files;
}

IClock& Platform::Clock() {
  return OrDefault(Installed().clock, [] { return std::make_shared<SystemClock>(); });
}

// References handed out earlier still point at the previous store, which is destroyed here if the
// slot was its last owner. The other Use methods work the same way.
void Platform::UseStore(std::shared_ptr<IKeyValueStore> store) { Installed().store = std::move(store); }
void Platform::UseAssets(std::shared_ptr<AssetLoader> assets) {
  Installed().assets = std::move(assets);
}
void Platform::UseHttp(std::shared_ptr<IHttpClient> http) { Installed().http = std::move(http); }
void Platform::UseNotifications(std::shared_ptr<INotificationCenter> notifications) {
  Installed().notifications = std::move(notifications);
}
void Platform::UseUrls(std::shared_ptr<IUrlOpener> urls) { Installed().urls = std::move(urls); }
void Platform::UseAudio(std::shared_ptr<IAudio> audio) { Installed().audio = std::move(audio); }
// Installed before the first Haptics call, this keeps ControllerHaptics from being built and from
// starting SDL's controller subsystem. The enabled switch lives in the object, so a replacement
// brings its own setting.
void Platform::UseHaptics(std::shared_ptr<IHaptics> haptics) {
  Installed().haptics = std::move(haptics);
}

void Platform::UseFileStore(std::shared_ptr<IFileStore> files) { Installed().files = std::move(files); }
void Platform::UseClock(std::shared_ptr<IClock> clock) { Installed().clock = std::move(clock); }

void Platform::Reset() {
  Services& services = Installed();
  services.clock.reset();
  // Audio first: it may still read clips through the assets folder.
  services.audio.reset();
  services.haptics.reset();
  services.http.reset();
  services.urls.reset();
  services.notifications.reset();
  services.store.reset();  // writes what it still holds through the file store
  services.files.reset();
  services.assets.reset();
}

}  // namespace plenora::engine

#pragma once
// The process-wide host of the app-level services: its own event bus and service container,
// the facades (remote configuration, analytics, advertising, identification), the logging sink
// and the start-up initializer. Slots are replaceable only until the host is configured, and
// readable only after.
#include <cstdint>
#include <memory>

#include "engine/task/Task.h"
#include "frame/events/EventBus.h"
#include "frame/host/IInitializer.h"
#include "frame/host/Logging.h"
#include "frame/services/IServiceContainer.h"
#include "services/host/Identification.h"

namespace plenora {

class IAnalytics;
class IAdvertising;
class IRemoteConfig;

enum class AppHostState : std::int32_t { NotConfigured = 0, Configured = 1, Initialized = 2 };

class AppHost {
 public:
  static AppHostState State();

  // Each throws InvalidOperationError "Cannot use AppHost. AppHost is not configured" before
  // configuration. The facades may be empty (configuration then logs a warning).
  static IEventBus& EventBus();
  static IServiceContainer& ServiceContainer();
  static IInitializer& Initializer();
  static ILogging& Logging();
  static IAnalytics* Analytics();
  static IAdvertising* Advertising();
  static IRemoteConfig* RemoteConfig();
  static IIdentification* Identification();

  // Each throws "Cannot change AppHost. AppHost already configured" after configuration.
  static AppHost& SetEventBus(std::shared_ptr<IEventBus> eventBus);
  static AppHost& SetServiceContainer(std::shared_ptr<IServiceContainer> serviceContainer);
  static AppHost& SetInitializer(std::shared_ptr<IInitializer> initializer);
  static AppHost& SetLogging(std::shared_ptr<ILogging> logging);
  static AppHost& SetAnalytics(std::shared_ptr<IAnalytics> analytics);
  static AppHost& SetAdvertising(std::shared_ptr<IAdvertising> advertising);
  static AppHost& SetRemoteConfig(std::shared_ptr<IRemoteConfig> remoteConfig);
  static AppHost& SetIdentification(std::shared_ptr<IIdentification> identification);

  // Checks the mandatory slots, warns about empty facades, and moves to Configured.
  static void Configure();
  // Configures when needed and runs the initializer; repeated calls are absorbed by it.
  static engine::Task<void> Initialize();

  // Drops the host; the next use builds a fresh one from the settings (tests start clean).
  static void Reset();

 private:
  AppHost();
  static AppHost& Instance();
  static AppHost& Configured();
  static AppHost& Unconfigured();

  std::shared_ptr<IEventBus> eventBus_;
  std::shared_ptr<IServiceContainer> serviceContainer_;
  std::shared_ptr<IInitializer> initializer_;
  std::shared_ptr<IAnalytics> analytics_;
  std::shared_ptr<IAdvertising> advertising_;
  std::shared_ptr<IRemoteConfig> remoteConfig_;
  std::shared_ptr<IIdentification> identification_;
  std::shared_ptr<ILogging> logging_;
  AppHostState state_ = AppHostState::NotConfigured;
};

}  // namespace plenora

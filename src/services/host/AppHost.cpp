/*
 * Holds the app-level services in one lazily built host and guards them by its state. The
 * constructor fills the slots with defaults, the setters may swap them while the state is
 * NotConfigured, and Configure then checks them and closes that phase. From there on the accessors
 * work and the setters throw. Both groups go through a guard, Configured or Unconfigured, which
 * fetches the host and tests its state. Initialize configures if that has not happened yet and
 * hands over to the initializer.
 */
#include "services/host/AppHost.h"

#include "frame/InvalidOperationError.h"
#include "frame/host/AppHostSettings.h"
#include "frame/host/InitializationPipeline.h"
#include "frame/services/ServiceContainer.h"
#include "services/advertising/CommonAdvertising.h"
#include "services/analytics/CommonAnalytics.h"
#include "services/remoteconfig/CommonRemoteConfig.h"

namespace plenora {
namespace {
std::unique_ptr<AppHost>& HostSlot() {
  static std::unique_ptr<AppHost> host;
  return host;
}
}  // namespace

AppHost::AppHost()
    : eventBus_(std::make_shared<plenora::EventBus>()),
      serviceContainer_(std::make_shared<plenora::ServiceContainer>()),
      initializer_(AppHostSettings::Instance()->Initializer()),
      analytics_(std::make_shared<CommonAnalytics>()),
      advertising_(std::make_shared<CommonAdvertising>()),
      remoteConfig_(std::make_shared<CommonRemoteConfig>()),
      identification_(std::make_shared<CommonIdentification>()),
      logging_(std::make_shared<EngineLogging>()) {}

AppHost& AppHost::Instance() {
  auto& slot = HostSlot();
  // The constructor is private, so std::make_unique could not reach it; reset with new works
  // because this is a member.
  if (!slot) slot.reset(new AppHost());
  return *slot;
}

// The host gives up its shares of the services. A reference or raw pointer taken from an accessor
// stays usable only if someone else still owns that service, so fetch it again after a reset.
void AppHost::Reset() { HostSlot().reset(); }

// Guard of the accessors: any state past NotConfigured is accepted, so services can already be
// used while the initializer is running.
AppHost& AppHost::Configured() {
  AppHost& host = Instance();
  if (host.state_ == AppHostState::NotConfigured)
    throw InvalidOperationError("Cannot use AppHost. AppHost is not configured");
  return host;
}

AppHost& AppHost::Unconfigured() {
  AppHost& host = Instance();
  if (host.state_ != AppHostState::NotConfigured)
    throw InvalidOperationError("Cannot change AppHost. AppHost already configured");
  return host;
}

// Never throws for lack of configuration, which makes it the question to ask before an accessor.
// It does build the host if there is none yet.
AppHostState AppHost::State() { return Instance().state_; }

// These four can be dereferenced without a check because Configure refuses to finish while one of
// their slots is empty.
IEventBus& AppHost::EventBus() { return *Configured().eventBus_; }
IServiceContainer& AppHost::ServiceContainer() { return *Configured().serviceContainer_; }
IInitializer& AppHost::Initializer() { return *Configured().initializer_; }
ILogging& AppHost::Logging() { return *Configured().logging_; }
// The facades are returned as pointers since Configure accepts empty ones; callers must test for
// null.
IAnalytics* AppHost::Analytics() { return Configured().analytics_.get(); }
IAdvertising* AppHost::Advertising() { return Configured().advertising_.get(); }
IRemoteConfig* AppHost::RemoteConfig() { return Configured().remoteConfig_.get(); }
IIdentification* AppHost::Identification() { return Configured().identification_.get(); }

// Like the other setters, it accepts null without complaint; an empty mandatory slot only shows up
// when Configure throws. The returned host allows calls to be chained.
AppHost& AppHost::SetEventBus(std::shared_ptr<IEventBus> eventBus) {
  AppHost& host = Unconfigured();
  host.eventBus_ = std::move(eventBus);
  return host;
}
AppHost& AppHost::SetServiceContainer(std::shared_ptr<IServiceContainer> serviceContainer) {
  AppHost& host = Unconfigured();
  host.serviceContainer_ = std::move(serviceContainer);
  return host;
}
AppHost& AppHost::SetInitializer(std::shared_ptr<IInitializer> initializer) {
  AppHost& host = Unconfigured();
  host.initializer_ = std::move(initializer);
  return host;
}
AppHost& AppHost::SetLogging(std::shared_ptr<ILogging> logging) {
  AppHost& host = Unconfigured();
  host.logging_ = std::move(logging);
  return host;
}
AppHost& AppHost::SetAnalytics(std::shared_ptr<IAnalytics> analytics) {
  AppHost& host = Unconfigured();
  host.analytics_ = std::move(analytics);
  return host;
}
AppHost& AppHost::SetAdvertising(std::shared_ptr<IAdvertising> advertising) {
  AppHost& host = Unconfigured();
  host.advertising_ = std::move(advertising);
  return host;
}
AppHost& AppHost::SetRemoteConfig(std::shared_ptr<IRemoteConfig> remoteConfig) {
  AppHost& host = Unconfigured();
  host.remoteConfig_ = std::move(remoteConfig);
  return host;
}
AppHost& AppHost::SetIdentification(std::shared_ptr<IIdentification> identification) {
  AppHost& host = Unconfigured();
  host.identification_ = std::move(identification);
  return host;
}

void AppHost::Configure() {
  AppHost& host = Instance();
  // A repeated call is a no-op, so the checks and the messages about missing facades are not run
  // twice.
  if (host.state_ != AppHostState::NotConfigured) return;
  if (!host.eventBus_) throw InvalidOperationError("Cannot initialize AppHost without EventBus");
  if (!host.serviceContainer_) throw InvalidOperationError("Cannot initialize AppHost without ServiceContainer");
  if (!host.initializer_) throw InvalidOperationError("Cannot initialize AppHost without Initializator");
  if (!host.logging_) throw InvalidOperationError("Cannot initialize AppHost without Logging");
  // Uses the slot directly, after its null check, because Logging() would still throw in this
  // state.
  auto& log = *host.logging_;
  if (!host.analytics_)
    LoggingExtensions::Log(log, LoggingModules::AppHost, "[Foundation.AppHost] Analytics handler not set");
  if (!host.advertising_)
    LoggingExtensions::Log(log, LoggingModules::AppHost, "[Foundation.AppHost] Advertising handler not set");
  if (!host.remoteConfig_)
    LoggingExtensions::Log(log, LoggingModules::AppHost, "[Foundation.AppHost] RemoteConfig handler not set");
  if (!host.identification_)
    LoggingExtensions::Log(log, LoggingModules::AppHost, "[Foundation.AppHost] Identification handler not set");
  // Set last: if a check above throws, the host stays NotConfigured, and the caller can fill the
  // empty slot and call Configure again.
  host.state_ = AppHostState::Configured;
}

engine::Task<void> AppHost::Initialize() {
  AppHost& host = Instance();
  if (host.state_ == AppHostState::Initialized) return engine::Task<void>::Completed();
  // Configuring first lets the initializer's steps use the accessors. This is a plain function and
  // not a coroutine, so an error from Configure is thrown straight at the caller instead of being
  // carried by the returned task.
  if (host.state_ == AppHostState::NotConfigured) Configure();
  return host.initializer_->Initialize();
}

}  // namespace plenora

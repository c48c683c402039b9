/*
 * Exercises the static AppHost, whose slots may be written only before Configure and read only
 * after it. Configure demands the event bus, container, initializer and logging, but merely warns
 * about empty service facades. Each test starts from the HostTest fixture, which resets the host
 * and turns on logging for every module. Other tests follow the identification facade to a service
 * in the container, and the mask that decides which modules may log.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/log/Log.h"
#include "frame/InvalidOperationError.h"
#include "frame/events/EventBus.h"
#include "frame/host/InitializationPipeline.h"
#include "frame/host/HostTestSupport.h"
#include "frame/services/ServiceContainer.h"
#include "frame/services/ServiceDescriptor.h"
#include "services/analytics/IAnalytics.h"
#include "services/remoteconfig/IRemoteConfig.h"

using namespace plenora;
using plenora::testing::HostTest;

namespace {
// Turns the outcome of a call into text: the message of an InvalidOperationError, or an empty
// string when nothing was thrown. Other exception types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const InvalidOperationError& e) {
    return e.what();
  }
  return "";
}

struct NamedService : IIdentificationService {
  std::string UserID() const override { return "player-7"; }
};
}  // namespace

using AppHostSlots = HostTest;

TEST_F(AppHostSlots, ReadingBeforeConfigurationAndWritingAfterItFail) {
  EXPECT_EQ(AppHost::State(), AppHostState::NotConfigured);
  const std::function<void()> reads[] = {
      [] { AppHost::EventBus(); },    [] { AppHost::ServiceContainer(); }, [] { AppHost::Initializer(); },
      [] { AppHost::Logging(); },     [] { AppHost::Analytics(); },        [] { AppHost::Advertising(); },
      [] { AppHost::RemoteConfig(); }, [] { AppHost::Identification(); },
  };
  // The reads share one message, so it doesn't tell which slot was asked for. The same calls are
  // repeated after Configure, where none may throw.
  for (const auto& read : reads) EXPECT_EQ(ErrorOf(read), "Cannot use AppHost. AppHost is not configured");

  AppHost::Configure();
  EXPECT_EQ(AppHost::State(), AppHostState::Configured);
  for (const auto& read : reads) EXPECT_EQ(ErrorOf(read), "");
  EXPECT_NE(AppHost::Analytics(), nullptr);
  EXPECT_NE(AppHost::RemoteConfig(), nullptr);
  EXPECT_NE(AppHost::Advertising(), nullptr);

  const std::function<void()> writes[] = {
      [] { AppHost::SetEventBus(nullptr); },     [] { AppHost::SetServiceContainer(nullptr); },
      [] { AppHost::SetInitializer(nullptr); },  [] { AppHost::SetLogging(nullptr); },
      [] { AppHost::SetAnalytics(nullptr); },    [] { AppHost::SetAdvertising(nullptr); },
      [] { AppHost::SetRemoteConfig(nullptr); }, [] { AppHost::SetIdentification(nullptr); },
  };
  for (const auto& write : writes) EXPECT_EQ(ErrorOf(write), "Cannot change AppHost. AppHost already configured");
}

TEST_F(AppHostSlots, MissingMandatorySlotsAreNamedInOrderAndKeepTheHostUnconfigured) {
  // Reset leaves these slots filled with defaults, as a bare Configure succeeds in the test above,
  // so they have to be emptied by hand.
  AppHost::SetEventBus(nullptr).SetServiceContainer(nullptr).SetInitializer(nullptr).SetLogging(nullptr);
  const std::pair<std::function<void()>, const char*> steps[] = {
      {[] { AppHost::SetEventBus(std::make_shared<EventBus>()); }, "Cannot initialize AppHost without EventBus"},
      {[] { AppHost::SetServiceContainer(std::make_shared<ServiceContainer>()); },
       "Cannot initialize AppHost without ServiceContainer"},
      {[] { AppHost::SetInitializer(std::make_shared<InitializationPipeline>()); },
       "Cannot initialize AppHost without Initializator"},
      {[] { AppHost::SetLogging(std::make_shared<EngineLogging>()); }, "Cannot initialize AppHost without Logging"},
  };
  // Each round expects Configure to name the first slot still empty and then fills just that one,
  // so the four messages also prove the order of the checks. With the container filled, for
  // example, the next complaint is about the initializer.
  for (const auto& [fill, error] : steps) {
    EXPECT_EQ(ErrorOf([] { AppHost::Configure(); }), error);
    // A failed Configure must leave the host open for writing, or fill() would throw on the next
    // line.
    EXPECT_EQ(AppHost::State(), AppHostState::NotConfigured);
    fill();
  }
  AppHost::Configure();
  EXPECT_EQ(AppHost::State(), AppHostState::Configured);
}

TEST_F(AppHostSlots, EmptyFacadesAreWarnedAboutInOrderOnlyWhenAppHostLoggingIsOn) {
  for (const std::int32_t mask : {static_cast<std::int32_t>(LoggingModules::AppHost), 0}) {
    // The second round needs a reset because the first one configured the host, and the setters
    // refuse to work after that.
    AppHost::Reset();
    AppHostSettings::Use(plenora::testing::SettingsWithMask(mask));
    AppHost::SetAnalytics(nullptr).SetAdvertising(nullptr).SetRemoteConfig(nullptr).SetIdentification(nullptr);
    engine::LogCapture log;
    AppHost::Configure();
    if (mask) {
      // Compares the whole log, so one extra line or a changed order fails too.
      EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[Foundation.AppHost] Analytics handler not set",
                                                       "[Foundation.AppHost] Advertising handler not set",
                                                       "[Foundation.AppHost] RemoteConfig handler not set",
                                                       "[Foundation.AppHost] Identification handler not set"}));
    } else {
      EXPECT_TRUE(log.Lines().empty());
    }
  }
}

TEST_F(AppHostSlots, IdentificationAnswersThroughTheBoundService) {
  AppHost::Configure();
  engine::LogCapture log;
  // With no service bound the facade is still there and answers with "not available" and an empty
  // user ID rather than an error.
  EXPECT_FALSE(AppHost::Identification()->IsAvailable());
  EXPECT_FALSE(AppHost::Identification()->UserID().has_value());

  NamedService service;
  // The service is added after Configure and bound to its interface, which is how the facade finds
  // it. No second Configure is needed, so the facade must look in the container when it is asked,
  // not once at the start.
  ServiceContainerExtension::CreateServiceDescriptor(AppHost::ServiceContainer(), &service)
      .BindTo<IIdentificationService>()
      .Add();
  EXPECT_TRUE(AppHost::Identification()->IsAvailable());
  EXPECT_EQ(AppHost::Identification()->UserID(), "player-7");
  EXPECT_TRUE(log.Contains("[Foundation.Identification] availability: False"));
  EXPECT_TRUE(log.Contains("[Foundation.Identification] user ID: 'player-7'"));
}

TEST_F(AppHostSlots, LoggingIsFilteredByModule) {
  struct Case {
    std::int32_t mask;
    bool remoteConfig, appHost;
  };
  // RemoteConfig is bit 32 and AppHost bit 2, so 32 alone lets only the first line through. A mask
  // of -1 has every bit set and lets all modules log.
  for (const Case c : {Case{0, false, false}, Case{32, true, false}, Case{2 | 32, true, true}, Case{-1, true, true}}) {
    // Swapping the settings is enough to change the filter; the host isn't configured here at all.
    AppHostSettings::Use(plenora::testing::SettingsWithMask(c.mask));
    engine::LogCapture log;
    EngineLogging sink;
    LoggingExtensions::Log(sink, LoggingModules::RemoteConfig, "[Foundation.RemoteConfig] line");
    LoggingExtensions::Log(sink, LoggingModules::AppHost, "[Foundation.AppHost] line");
    EXPECT_EQ(log.Contains("[Foundation.RemoteConfig] line"), c.remoteConfig) << c.mask;
    EXPECT_EQ(log.Contains("[Foundation.AppHost] line"), c.appHost) << c.mask;
  }
}

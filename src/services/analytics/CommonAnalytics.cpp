/*
 * Records events and user properties, then passes them to the back ends bound in the host's
 * container. The order is the same for both: a log line, an entry in the analytics log, then the
 * back ends. Since the container is asked for last, what is sent before the host is configured is
 * still recorded but reaches no back end.
 */
#include "services/analytics/CommonAnalytics.h"

#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/AnalyticsLogLines.h"
#include "services/analytics/GenericAnalyticsEventBuilder.h"
#include "services/analytics/IAnalyticsUserPropertiesService.h"
#include "services/host/AppHost.h"

namespace plenora {
namespace {

constexpr const char* kPrefix = "[Foundation.Analytics]";
using AnalyticsLogLines::Write;

// Back ends live in the host's container; before the host is configured there are none.
const IServiceContainer* HostContainer() {
  return AppHost::State() == AppHostState::NotConfigured ? nullptr : &AppHost::ServiceContainer();
}

// Calls forward on the bound property services in the container's order. No container or an empty
// result means that nothing is called.
template <class Forward>
void ForEachPropertiesService(Forward forward) {
  const IServiceContainer* container = HostContainer();
  if (!container) return;
  if (auto services = container->GetServices<IAnalyticsUserPropertiesService>()) {
    for (IAnalyticsUserPropertiesService* service : *services) forward(*service);
  }
}

}  // namespace

std::unique_ptr<IAnalyticsEventBuilder> CommonAnalytics::CreateEvent(const std::string& key) {
  return std::make_unique<GenericAnalyticsEventBuilder>(*this, key);
}

// Names IAnalyticsService explicitly to choose the template of IAnalytics, which ends in
// SendEventTo with the lookup for that type. A plain SendEvent(event) would call itself.
void CommonAnalytics::SendEvent(const IAnalyticsEvent& event) { SendEvent<IAnalyticsService>(event); }

void CommonAnalytics::SendEventTo(const IAnalyticsEvent& event, AnalyticsBackEnds backEnds) {
  Write(AnalyticsLogLines::Event(kPrefix, event));
  AnalyticsLog::Append("facade", event.Key(), AnalyticsValue(event.Parameters()));
  if (const IServiceContainer* container = HostContainer()) {
    for (IAnalyticsService* service : backEnds(*container)) service->SendEvent(event);
  }
}

// The explicit AnalyticsValue selects the other overload; passing the bool on as it is would
// recurse without end. The int overload of AddUserProperty does the same.
void CommonAnalytics::SetUserProperty(const std::string& key, bool value) {
  SetUserProperty(key, AnalyticsValue(value));
}

void CommonAnalytics::SetUserProperty(const std::string& key, const AnalyticsValue& value) {
  Write(AnalyticsLogLines::Property(kPrefix, false, key, value));
  AnalyticsLog::AppendProperty("set", key, value);
  ForEachPropertiesService([&](IAnalyticsUserPropertiesService& s) { s.SetUserProperty(key, value); });
}

void CommonAnalytics::AddUserProperty(const std::string& key, int value) {
  AddUserProperty(key, AnalyticsValue(value));
}

void CommonAnalytics::AddUserProperty(const std::string& key, const AnalyticsValue& value) {
  Write(AnalyticsLogLines::Property(kPrefix, true, key, value));
  AnalyticsLog::AppendProperty("add", key, value);
  ForEachPropertiesService([&](IAnalyticsUserPropertiesService& s) { s.AddUserProperty(key, value); });
}

}  // namespace plenora

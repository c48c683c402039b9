#pragma once
// The host's analytics facade: logs every event and user property (module Analytics), writes
// them to the analytics log ("facade" and "property" roads) and forwards them to the back ends
// bound in the host's container.
#include "services/analytics/IAnalytics.h"

namespace plenora {

class CommonAnalytics final : public IAnalytics {
 public:
  std::unique_ptr<IAnalyticsEventBuilder> CreateEvent(const std::string& key) override;
  void SendEvent(const IAnalyticsEvent& event) override;
  using IAnalytics::SendEvent;
  void SendEventTo(const IAnalyticsEvent& event, AnalyticsBackEnds backEnds) override;
  void SetUserProperty(const std::string& key, bool value) override;
  void SetUserProperty(const std::string& key, const AnalyticsValue& value) override;
  void AddUserProperty(const std::string& key, int value) override;
  void AddUserProperty(const std::string& key, const AnalyticsValue& value) override;
};

}  // namespace plenora

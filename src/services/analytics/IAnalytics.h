#pragma once
#include <memory>
#include <string>

#include "services/analytics/AnalyticsBackEnds.h"
#include "services/analytics/IAnalyticsEvent.h"
#include "services/analytics/IAnalyticsEventBuilder.h"

namespace plenora {

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual std::unique_ptr<IAnalyticsEventBuilder> CreateEvent(const std::string& key) = 0;
  virtual void SendEvent(const IAnalyticsEvent& event) = 0;
  // Logs the event, then sends it to every back end bound to TService.
  template <class TService>
  void SendEvent(const IAnalyticsEvent& event) { SendEventTo(event, &AnalyticsBackEndsOf<TService>); }
  virtual void SetUserProperty(const std::string& key, bool value) = 0;
  virtual void SetUserProperty(const std::string& key, const AnalyticsValue& value) = 0;
  virtual void AddUserProperty(const std::string& key, int value) = 0;
  virtual void AddUserProperty(const std::string& key, const AnalyticsValue& value) = 0;

  // The typed send once its back-end type is resolved to a lookup.
  virtual void SendEventTo(const IAnalyticsEvent& event, AnalyticsBackEnds backEnds) = 0;
};

}  // namespace plenora

/*
 * Collects parameters into an event it owns and hands that event to the analytics object it was
 * created with. Send takes the default route, while the typed Send arrives at SendTo with a lookup
 * for the chosen back ends. Sending does not clear the event.
 */
#pragma once
#include "services/analytics/GenericAnalyticsEvent.h"
#include "services/analytics/IAnalytics.h"

namespace plenora {

class GenericAnalyticsEventBuilder final : public IAnalyticsEventBuilder {
 public:
  GenericAnalyticsEventBuilder(IAnalytics& analytics, std::string key) : analytics_(analytics), event_(std::move(key)) {}

  IAnalytics& Analytics() const { return analytics_; }
  const GenericAnalyticsEvent& Event() const { return event_; }

  IAnalyticsEventBuilder& AddParameter(const std::string& key, AnalyticsValue value) override {
    event_.AddParameter(key, std::move(value));
    return *this;
  }
  void Send() override { analytics_.SendEvent(event_); }
  using IAnalyticsEventBuilder::Send;

 protected:
  void SendTo(AnalyticsBackEnds backEnds) override { analytics_.SendEventTo(event_, backEnds); }

 private:
  // Not owned: the analytics object must stay alive until the last send.
  IAnalytics& analytics_;
  GenericAnalyticsEvent event_;
};

}  // namespace plenora

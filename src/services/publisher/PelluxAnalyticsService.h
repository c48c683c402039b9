#pragma once
// The publisher's analytics back end. Each event is logged, then mapped to the publisher's
// tracking call, which the desktop stand-in appends to the analytics log ("publisher" road).
#include <string>

#include "services/analytics/IAnalyticsService.h"

namespace plenora {

class PelluxAnalyticsService final : public IAnalyticsService {
 public:
  void SendEvent(const IAnalyticsEvent& event) override;

 private:
  void TrackLevelStarted(const IAnalyticsEvent& event);
  void TrackLevelResult(const std::string& call, const IAnalyticsEvent& event);
  void TrackChunkStarted(const IAnalyticsEvent& event);
  void TrackChunkResult(const std::string& call, const IAnalyticsEvent& event);
  void TrackScreen(const IAnalyticsEvent& event);
  void TrackTutorialStep(const IAnalyticsEvent& event);
  void TrackRewardedOffer(const IAnalyticsEvent& event);
  void TrackEvent(const IAnalyticsEvent& event);
};

}  // namespace plenora

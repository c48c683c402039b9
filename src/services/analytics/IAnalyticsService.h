#pragma once
#include "services/analytics/IAnalyticsEvent.h"

namespace plenora {

// An analytics back end the facade forwards events to (bound in the host's container).
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void SendEvent(const IAnalyticsEvent& event) = 0;
};

}  // namespace plenora

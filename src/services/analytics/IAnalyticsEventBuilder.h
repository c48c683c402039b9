#pragma once
#include <string>

#include "services/analytics/AnalyticsBackEnds.h"
#include "services/analytics/AnalyticsValue.h"

namespace plenora {

class IAnalyticsEventBuilder {
 public:
  virtual ~IAnalyticsEventBuilder() = default;
  virtual IAnalyticsEventBuilder& AddParameter(const std::string& key, AnalyticsValue value) = 0;
  virtual void Send() = 0;
  // Sends only to the back ends bound to TService.
  template <class TService>
  void Send() { SendTo(&AnalyticsBackEndsOf<TService>); }

 protected:
  virtual void SendTo(AnalyticsBackEnds backEnds) = 0;
};

}  // namespace plenora

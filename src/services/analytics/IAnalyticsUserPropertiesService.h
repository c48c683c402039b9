#pragma once
#include <string>

#include "services/analytics/AnalyticsValue.h"

namespace plenora {

// An analytics back end the facade forwards user properties to (bound in the host's container).
class IAnalyticsUserPropertiesService {
 public:
  virtual ~IAnalyticsUserPropertiesService() = default;
  virtual void SetUserProperty(const std::string& key, const AnalyticsValue& value) = 0;
  virtual void AddUserProperty(const std::string& key, const AnalyticsValue& value) = 0;
};

}  // namespace plenora

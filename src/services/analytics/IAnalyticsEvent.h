/*
 * Gives senders read-only access to an event's key and parameters, both returned by reference.
 */
#pragma once
#include <string>

#include "services/analytics/AnalyticsValue.h"

namespace plenora {

class IAnalyticsEvent {
 public:
  virtual ~IAnalyticsEvent() = default;
  virtual const std::string& Key() const = 0;
  virtual const AnalyticsParameters& Parameters() const = 0;
};

}  // namespace plenora

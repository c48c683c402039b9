#pragma once
#include <type_traits>
#include <vector>

#include "frame/services/IServiceContainer.h"
#include "services/analytics/IAnalyticsService.h"

namespace plenora {

// Lists the back ends bound to one abstraction in a container: the typed sends pick their
// back-end type at compile time and hand the facade this lookup.
using AnalyticsBackEnds = std::vector<IAnalyticsService*> (*)(const IServiceContainer& container);

template <class TService>
std::vector<IAnalyticsService*> AnalyticsBackEndsOf(const IServiceContainer& container) {
  static_assert(std::is_base_of_v<IAnalyticsService, TService>, "a back end receives events");
  std::vector<IAnalyticsService*> backEnds;
  if (auto bound = container.GetServices<TService>()) {
    for (TService* service : *bound) backEnds.push_back(service);
  }
  return backEnds;
}

}  // namespace plenora

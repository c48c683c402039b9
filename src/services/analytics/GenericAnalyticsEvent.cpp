/*
 * Adds parameters to an event in call order and refuses a name that is already present.
 */
#include "services/analytics/GenericAnalyticsEvent.h"

#include <stdexcept>

namespace plenora {

GenericAnalyticsEvent& GenericAnalyticsEvent::AddParameter(const std::string& name, AnalyticsValue value) {
  // On its own, emplace would silently keep the first value; the check turns a duplicate into an
  // error and leaves the event unchanged.
  if (parameters_.find(name) != parameters_.end())
    throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
  parameters_.emplace(name, std::move(value));
  return *this;
}

}  // namespace plenora

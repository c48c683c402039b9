#pragma once
#include <string>

#include "services/analytics/IAnalyticsEvent.h"

namespace plenora {

class GenericAnalyticsEvent final : public IAnalyticsEvent {
 public:
  explicit GenericAnalyticsEvent(std::string key) : key_(std::move(key)) {}

  const std::string& Key() const override { return key_; }
  const AnalyticsParameters& Parameters() const override { return parameters_; }

  // A name may be added once; a second add throws std::invalid_argument naming the key.
  GenericAnalyticsEvent& AddParameter(const std::string& name, AnalyticsValue value);

 private:
  std::string key_;
  AnalyticsParameters parameters_;
};

}  // namespace plenora

#pragma once
// The publisher SDK's tracking interface as the desktop stand-in gives it: each call is one
// line of the analytics log on the "publisher" road, named by the call, with its arguments.
#include <optional>
#include <string>

#include "services/analytics/AnalyticsValue.h"

namespace plenora {

class PelluxAnalyticsTracker {
 public:
  static void LevelStarted(const std::string& id, int number, int intParam1, const std::string& stringParam1);
  static void LevelCompleted(const std::string& id, int number, int score, const std::string& data, int intParam1,
                             const std::string& stringParam1);
  static void LevelFailed(const std::string& id, int number, int score, const std::string& data, int intParam1,
                          const std::string& stringParam1);
  static void ChunkStarted(const std::string& id, int number, const std::optional<AnalyticsValue>& customData);
  static void ChunkCompleted(const std::optional<AnalyticsValue>& customData);
  static void ChunkFailed(const std::optional<AnalyticsValue>& customData);
  static void Screen(const std::string& id);
  static void TutorialStep(const std::string& id, const std::string& step);
  static void RewardedOffer(const std::string& placement);
  static void Event(const std::string& key);
  static void Event(const std::string& key, int intParam1, int intParam2, const std::string& stringParam1,
                    const std::string& stringParam2);
};

}  // namespace plenora

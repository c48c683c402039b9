/*
 * Turns each tracking call into one entry of the analytics log. The public methods collect their
 * arguments into an object under fixed key names and pass it to Track, which adds the "publisher"
 * road. Two helpers hold the shapes that several calls share. No state is kept here, so the calls
 * depend on no order among themselves.
 */
#include "services/publisher/PelluxAnalyticsTracker.h"

#include "services/analytics/AnalyticsLog.h"

namespace plenora {
namespace {

// The single way to the log: a change of road or destination belongs here.
void Track(const std::string& call, AnalyticsValue params) { AnalyticsLog::Append("publisher", call, params); }

// Shared by completed and failed levels, so their entries have the same keys and differ only in
// the call name.
AnalyticsValue LevelResult(const std::string& id, int number, int score, const std::string& data, int intParam1,
                           const std::string& stringParam1) {
  return {{"id", id}, {"number", number}, {"score", score}, {"data", data}, {"int_param_1", intParam1},
          {"string_param_1", stringParam1}};
}

// Takes the parameters by value and adds to its own copy. Without custom data the key is left out
// altogether, not written as an empty value.
AnalyticsValue WithCustomData(AnalyticsValue params, const std::optional<AnalyticsValue>& customData) {
  if (customData) params["custom_data"] = *customData;
  return params;
}

}  // namespace

void PelluxAnalyticsTracker::LevelStarted(const std::string& id, int number, int intParam1,
                                          const std::string& stringParam1) {
  Track("level_started", {{"id", id}, {"number", number}, {"int_param_1", intParam1}, {"string_param_1", stringParam1}});
}

void PelluxAnalyticsTracker::LevelCompleted(const std::string& id, int number, int score, const std::string& data,
                                            int intParam1, const std::string& stringParam1) {
  Track("level_completed", LevelResult(id, number, score, data, intParam1, stringParam1));
}

void PelluxAnalyticsTracker::LevelFailed(const std::string& id, int number, int score, const std::string& data,
                                         int intParam1, const std::string& stringParam1) {
  Track("level_failed", LevelResult(id, number, score, data, intParam1, stringParam1));
}

void PelluxAnalyticsTracker::ChunkStarted(const std::string& id, int number,
                                          const std::optional<AnalyticsValue>& customData) {
  // The id and number are present in every entry of this call; custom_data joins them only when
  // given.
  Track("chunk_started", WithCustomData({{"id", id}, {"number", number}}, customData));
}

void PelluxAnalyticsTracker::ChunkCompleted(const std::optional<AnalyticsValue>& customData) {
  // Starts from an explicit empty object, so the entry carries an object even when there is no
  // custom data.
  Track("chunk_completed", WithCustomData(AnalyticsValue::object(), customData));
}

void PelluxAnalyticsTracker::ChunkFailed(const std::optional<AnalyticsValue>& customData) {
  Track("chunk_failed", WithCustomData(AnalyticsValue::object(), customData));
}

void PelluxAnalyticsTracker::Screen(const std::string& id) { Track("screen", {{"id", id}}); }

void PelluxAnalyticsTracker::TutorialStep(const std::string& id, const std::string& step) {
  Track("tutorial_step", {{"id", id}, {"step", step}});
}

void PelluxAnalyticsTracker::RewardedOffer(const std::string& placement) {
  Track("rewarded_offer", {{"placement", placement}});
}

// The event's own key serves as the call name, and an empty object shows that no parameters were
// given.
void PelluxAnalyticsTracker::Event(const std::string& key) { Track(key, AnalyticsValue::object()); }

// Writes all four slots even when they hold 0 or empty text, so entries from this overload have a
// uniform set of keys.
void PelluxAnalyticsTracker::Event(const std::string& key, int intParam1, int intParam2,
                                   const std::string& stringParam1, const std::string& stringParam2) {
  Track(key, {{"int_param_1", intParam1}, {"int_param_2", intParam2}, {"string_param_1", stringParam1},
              {"string_param_2", stringParam2}});
}

}  // namespace plenora

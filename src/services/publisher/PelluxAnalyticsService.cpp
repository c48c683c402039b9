/*
 * Translates generic events into the tracker's typed calls. SendEvent logs the event first, then
 * picks a Track method by the event's key; keys without a branch of their own go to TrackEvent.
 * The helpers read parameters by name and replace missing ones with neutral values, so an
 * incomplete event is still sent.
 */
#include "services/publisher/PelluxAnalyticsService.h"

#include <charconv>

#include "services/analytics/AnalyticsLogLines.h"
#include "services/publisher/PelluxAnalyticsTracker.h"

namespace plenora {
namespace {

// Gives null for an absent parameter, which lets callers tell it from one that is present but
// empty.
const AnalyticsValue* Find(const IAnalyticsEvent& event, const std::string& name) {
  auto found = event.Parameters().find(name);
  return found == event.Parameters().end() ? nullptr : &found->second;
}

// Missing or unparsable integers reach the publisher as 0.
int IntParam(const IAnalyticsEvent& event, const std::string& name) {
  const AnalyticsValue* value = Find(event, name);
  if (!value) return 0;
  // Goes through the text form, so a number stored as text is accepted as well as a real one.
  const std::string text = AnalyticsValueText(*value);
  int parsed = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The whole text must be an integer that fits an int: "12" gives 12, while "12.5", "12abc" and
  // an out-of-range number give 0.
  return error == std::errc() && end == text.data() + text.size() ? parsed : 0;
}

std::string TextParam(const IAnalyticsEvent& event, const std::string& name) {
  const AnalyticsValue* value = Find(event, name);
  return value ? AnalyticsValueText(*value) : std::string();
}

// Keeps the value's structure instead of turning it into text, and keeps absence visible, so the
// tracker can leave the key out.
std::optional<AnalyticsValue> CustomData(const IAnalyticsEvent& event) {
  const AnalyticsValue* value = Find(event, "custom_data");
  if (!value) return std::nullopt;
  return *value;
}

}  // namespace

void PelluxAnalyticsService::SendEvent(const IAnalyticsEvent& event) {
  AnalyticsLogLines::Write(AnalyticsLogLines::Event("[PelluxAnalyticsService]", event));
  const std::string& key = event.Key();
  if (key == "level_started") return TrackLevelStarted(event);
  if (key == "level_completed" || key == "level_failed") return TrackLevelResult(key, event);
  if (key == "chunk_started") return TrackChunkStarted(event);
  if (key == "chunk_completed" || key == "chunk_failed") return TrackChunkResult(key, event);
  if (key == "screen") return TrackScreen(event);
  if (key == "tutorial_step") return TrackTutorialStep(event);
  if (key == "rewarded_offser") return TrackRewardedOffer(event);
  TrackEvent(event);
}

void PelluxAnalyticsService::TrackLevelStarted(const IAnalyticsEvent& e) {
  PelluxAnalyticsTracker::LevelStarted(TextParam(e, "id"), IntParam(e, "number"), IntParam(e, "int_param_1"),
                                       TextParam(e, "string_param_1"));
}

void PelluxAnalyticsService::TrackLevelResult(const std::string& call, const IAnalyticsEvent& e) {
  // Both calls share one signature, so only the target differs. Any key other than
  // "level_completed" counts as failed, which relies on SendEvent passing just these two.
  const auto track = call == "level_completed" ? &PelluxAnalyticsTracker::LevelCompleted : &PelluxAnalyticsTracker::LevelFailed;
  // The fourth argument, the tracker's data field, is sent as empty text for each level result.
  track(TextParam(e, "id"), IntParam(e, "number"), IntParam(e, "score"), "", IntParam(e, "int_param_1"),
        TextParam(e, "string_param_1"));
}

void PelluxAnalyticsService::TrackChunkStarted(const IAnalyticsEvent& e) {
  PelluxAnalyticsTracker::ChunkStarted(TextParam(e, "id"), IntParam(e, "number"), CustomData(e));
}

// Only custom data is passed on here; an id or number in the event is used by the chunk's start
// call alone.
void PelluxAnalyticsService::TrackChunkResult(const std::string& call, const IAnalyticsEvent& e) {
  if (call == "chunk_completed") return PelluxAnalyticsTracker::ChunkCompleted(CustomData(e));
  PelluxAnalyticsTracker::ChunkFailed(CustomData(e));
}

void PelluxAnalyticsService::TrackScreen(const IAnalyticsEvent& e) { PelluxAnalyticsTracker::Screen(TextParam(e, "id")); }

void PelluxAnalyticsService::TrackTutorialStep(const IAnalyticsEvent& e) {
  PelluxAnalyticsTracker::TutorialStep(TextParam(e, "id"), TextParam(e, "step"));
}

void PelluxAnalyticsService::TrackRewardedOffer(const IAnalyticsEvent& e) {
  PelluxAnalyticsTracker::RewardedOffer(TextParam(e, "placement"));
}

void PelluxAnalyticsService::TrackEvent(const IAnalyticsEvent& e) {
  // An event without parameters uses the short overload. Otherwise four fixed slots are sent and
  // other names are not passed on: an event with just int_param_1 = 3 sends 3, 0 and two empty
  // texts.
  if (e.Parameters().empty()) return PelluxAnalyticsTracker::Event(e.Key());
  PelluxAnalyticsTracker::Event(e.Key(), IntParam(e, "int_param_1"), IntParam(e, "int_param_2"),
                                TextParam(e, "string_param_1"), TextParam(e, "string_param_2"));
}

}  // namespace plenora

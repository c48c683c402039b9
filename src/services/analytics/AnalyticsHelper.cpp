/*
 * Builds the game's analytics events and sends them on two roads: the facade's event builder
 * first, then a GenericAnalyticsEvent for the publisher service. The roads carry the same facts in
 * different shapes: the facade gets named parameters, while the publisher often gets values joined
 * into one text or put into numbered slots such as "int_param_1". Nothing is cached here, so the
 * facade, the publisher and the level catalogue are looked up again on each call. Events that
 * concern levels, chunks, challenges or cups pass CanSendLevelEvents first; the tutorial, offer
 * and tap events need just the facade.
 */
#include "services/analytics/AnalyticsHelper.h"

#include <cstdio>

#include "frame/director/Director.h"
#include "progress/Inventory.h"
#include "services/analytics/GenericAnalyticsEvent.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/ILevelCatalogue.h"
#include "services/host/AppHost.h"
#include "services/publisher/PelluxAnalyticsService.h"

namespace plenora {
namespace {

// Null while the host is not configured; the state is tested first so that AppHost::Analytics() is
// not reached before then. Callers must test the result or have passed CanSendLevelEvents.
IAnalytics* Facade() { return AppHost::State() == AppHostState::NotConfigured ? nullptr : AppHost::Analytics(); }

// Null before the host is configured or when the container has no such service. SendPublisher then
// drops the event, and the facade's event is not affected.
PelluxAnalyticsService* Publisher() {
  return AppHost::State() == AppHostState::NotConfigured ? nullptr
                                                         : AppHost::ServiceContainer().GetService<PelluxAnalyticsService>();
}

// The level's number in the progression and its tag "<id>_<number>".
struct LevelRef {
  // With id "abc" and number 12 the tag is "abc_12"; a level the catalogue does not know has
  // number 0 and reads "abc_0".
  std::string id;
  int number = 0;
  std::string Tag() const { return id + "_" + std::to_string(number); }
};

// Dereferences the catalogue without a test, so call it only after CanSendLevelEvents has returned
// true.
LevelRef Level(const std::string& levelID) {
  LevelRef level{levelID};
  level.number = Director::LevelCatalogue()->LevelNumberOf(levelID);
  return level;
}

// What analytics report as the number of the level being played.
int PlayedLevelNumber() {
  // Without an inventory the number falls back to 1. This is the player's own count, which can
  // differ from the catalogue number held in LevelRef.
  const Inventory* inventory = Director::Inventory();
  return inventory ? inventory->LevelNumber() : 1;
}

// The common guard of the level events. It covers the two pointers they dereference afterwards,
// the catalogue and the facade; the publisher is left out because SendPublisher tests it by
// itself.
bool CanSendLevelEvents() { return Director::LevelCatalogue() && Facade(); }

// Takes the event by value. AddParameter returns an lvalue reference to the temporary event, so
// callers wrap the chain in std::move to move the event in here instead of copying its parameters.
void SendPublisher(GenericAnalyticsEvent event) {
  if (PelluxAnalyticsService* publisher = Publisher()) publisher->SendEvent(event);
}

// day_month_two-digit-year, each with two digits.
std::string BeginDateText(DateTime date) {
  // Flooring to whole days drops the time of day, which year_month_day cannot hold. 7 March 2024
  // at 18:30 becomes "07_03_24", the year being 2024 % 100 = 24.
  const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(date)};
  char text[16];
  std::snprintf(text, sizeof text, "%02u_%02u_%02d", static_cast<unsigned>(ymd.day()), static_cast<unsigned>(ymd.month()),
                static_cast<int>(ymd.year()) % 100);
  return text;
}

}  // namespace

// The two roads carry different numbers: the facade gets the catalogue's level number, the
// publisher gets the inventory's number, with the catalogue number inside the tag.
void AnalyticsHelper::LogLevelStarted(const std::string& levelID) {
  if (!CanSendLevelEvents()) return;
  const LevelRef level = Level(levelID);
  // CreateEvent returns a unique_ptr that lives until the end of this statement, so the chain has
  // to reach Send() before the semicolon.
  Facade()->CreateEvent("start_game")->AddParameter("level_id", level.id).AddParameter("level_number", level.number).Send();
  SendPublisher(std::move(GenericAnalyticsEvent("level_started")
                              .AddParameter("id", level.Tag())
                              .AddParameter("number", PlayedLevelNumber())));
}

// Takes playedNumber from the caller instead of calling PlayedLevelNumber(), so that the publisher
// can pair this event with its "level_started".
void AnalyticsHelper::LogLevelCompleted(const std::string& levelID, const PuzzleSaveData& saveData, int playedNumber) {
  if (!CanSendLevelEvents()) return;
  const LevelRef level = Level(levelID);
  // A list of name and value pairs becomes a JSON object that keeps this order. It is used twice:
  // as separate facade parameters and as one JSON text for the publisher, so a counter added here
  // reaches both.
  const AnalyticsValue counters = {{"cancellations", saveData.totalUndos},
                                   {"cancellations_double_tap", saveData.totalDoubleTapUndos},
                                   {"deadlocks", saveData.totalDeadlocks},
                                   {"error_wrong_lines", saveData.totalWrongLinesErrors},
                                   {"error_completed_lines", saveData.totalCompletedLinesErrors},
                                   {"error_triangle", saveData.totalIncorrectTriangles},
                                   {"zoom_button", saveData.totalZoomsButton},
                                   {"zoom_finger", saveData.totalZoomsFingers}};
  // Despite its name this is the event builder, not the facade. It is kept in a variable because
  // the loop adds parameters over several statements.
  auto facade = Facade()->CreateEvent("finish_game");
  facade->AddParameter("level_id", level.id).AddParameter("level_number", level.number);
  for (const auto& [name, value] : counters.items()) facade->AddParameter(name, value);
  facade->Send();
  // The counters travel as compact JSON text in one string, such as
  // {"cancellations":3,"cancellations_double_tap":0,...}.
  SendPublisher(std::move(GenericAnalyticsEvent("level_completed")
                              .AddParameter("id", level.Tag())
                              .AddParameter("number", playedNumber)
                              .AddParameter("score", 0)
                              .AddParameter("string_param_1", counters.dump())));
  // Adds 1 to the property instead of setting it, so this method must run once per completion; a
  // second call for the same level would add another 1.
  Facade()->AddUserProperty("levels_passed", 1);
}

// Here "number" is the chunk's number on both roads. The level's number goes to the facade as
// "level_number" and to the publisher inside the tag.
void AnalyticsHelper::LogChunkStarted(const std::string& levelID, int number) {
  if (!CanSendLevelEvents()) return;
  const LevelRef level = Level(levelID);
  Facade()
      ->CreateEvent("chunk_started")
      ->AddParameter("level_id", level.id)
      .AddParameter("level_number", level.number)
      .AddParameter("number", number)
      .Send();
  SendPublisher(std::move(GenericAnalyticsEvent("chunk_started").AddParameter("id", level.Tag()).AddParameter("number", number)));
}

void AnalyticsHelper::LogChunkCompleted(const std::string& levelID, int number, int undosCount,
                                        int doubleTapUndosCount, int deadlocksCount) {
  if (!CanSendLevelEvents()) return;
  const LevelRef level = Level(levelID);
  Facade()
      ->CreateEvent("chunk_completed")
      ->AddParameter("level_id", level.id)
      .AddParameter("level_number", level.number)
      .AddParameter("number", number)
      .AddParameter("cancellations", undosCount)
      .AddParameter("cancellations_double_tap", doubleTapUndosCount)
      .AddParameter("deadlocks", deadlocksCount)
      .Send();
  // Unlike the counters of "level_completed", these are passed to the publisher as a nested map,
  // not as dumped text.
  const AnalyticsValue customData = {{"cancellations", undosCount},
                                     {"cancellations_double_tap", doubleTapUndosCount},
                                     {"deadlocks", deadlocksCount}};
  SendPublisher(std::move(GenericAnalyticsEvent("chunk_completed")
                              .AddParameter("id", level.Tag())
                              .AddParameter("number", number)
                              .AddParameter("custom_data", customData)));
}

void AnalyticsHelper::LogLevelAlert(const std::string& levelID, int startVertexIndex, int endVertexIndex) {
  if (!CanSendLevelEvents()) return;
  const LevelRef level = Level(levelID);
  Facade()
      ->CreateEvent("alert")
      ->AddParameter("level_id", level.id)
      .AddParameter("level_number", level.number)
      .AddParameter("start_vertex", startVertexIndex)
      .AddParameter("end_vertex", endVertexIndex)
      .Send();
  // The publisher gets both vertices joined in one string: start 3 and end 17 give "3_17". The
  // facade gets them as two integers.
  SendPublisher(std::move(GenericAnalyticsEvent("alert")
                              .AddParameter("string_param_1", level.Tag())
                              .AddParameter("string_param_2", std::to_string(startVertexIndex) + "_" +
                                                                  std::to_string(endVertexIndex))));
}

// The publisher receives the level tag in "string_param_1" here, not in "id" as for the level and
// chunk events.
void AnalyticsHelper::LogUseHint(const std::string& levelID) {
  if (!CanSendLevelEvents()) return;
  const LevelRef level = Level(levelID);
  Facade()->CreateEvent("use_hint")->AddParameter("level_id", level.id).AddParameter("level_number", level.number).Send();
  SendPublisher(std::move(GenericAnalyticsEvent("use_hint").AddParameter("string_param_1", level.Tag())));
}

void AnalyticsHelper::LogChallengeCompleted(const std::string& levelID, UIChallengeCellStarType starType, int dayNumber,
                                            int monthNumber) {
  if (!CanSendLevelEvents()) return;
  // The date lookup needs the catalogue, which the guard above has tested. The level is told apart
  // by this date instead of its progression number, so Level() is not called.
  const std::string beginDate = BeginDateText(Director::LevelCatalogue()->FindChallengeBeginDateForLevel(levelID));
  const std::string star(GetLevelStarKey(starType));
  Facade()
      ->CreateEvent("challenge_completed")
      ->AddParameter("level_id", levelID)
      .AddParameter("begin_date", beginDate)
      .AddParameter("star_type", star)
      .AddParameter("day_number", dayNumber)
      .AddParameter("month_number", monthNumber)
      .Send();
  // Level "abc" of a challenge that begins on 7 March 2024 gives "abc_07_03_24" as the second
  // string.
  SendPublisher(std::move(GenericAnalyticsEvent("challenge_completed")
                              .AddParameter("int_param_1", dayNumber)
                              .AddParameter("int_param_2", monthNumber)
                              .AddParameter("string_param_1", star)
                              .AddParameter("string_param_2", levelID + "_" + beginDate)));
}

// No level is looked up, yet the common guard applies, so without a catalogue the cup event is not
// sent either.
void AnalyticsHelper::LogCupReceived(int monthNumber, int gemsCount, const std::string& type) {
  if (!CanSendLevelEvents()) return;
  Facade()
      ->CreateEvent("cup_received")
      ->AddParameter("month_number", monthNumber)
      .AddParameter("gems_count", gemsCount)
      .AddParameter("type", type)
      .Send();
  // The slots depend on the event: "int_param_1" is the gem count here but the day in
  // "challenge_completed", while "int_param_2" is the month in both.
  SendPublisher(std::move(GenericAnalyticsEvent("cup_received")
                              .AddParameter("int_param_1", gemsCount)
                              .AddParameter("int_param_2", monthNumber)
                              .AddParameter("string_param_1", type)));
}

// The event key differs by road: "tutorial" on the facade, "tutorial_step" for the publisher.
void AnalyticsHelper::LogTutorialStepComplete(const std::string& id, const std::string& step) {
  IAnalytics* facade = Facade();
  if (!facade) return;
  facade->CreateEvent("tutorial")->AddParameter("id", id).AddParameter("step", step).Send();
  SendPublisher(std::move(GenericAnalyticsEvent("tutorial_step").AddParameter("id", id).AddParameter("step", step)));
}

void AnalyticsHelper::LogRewardedOffer(const std::string& placement) {
  IAnalytics* facade = Facade();
  if (!facade) return;
  // The facade names the parameter "place", the publisher "placement"; the value is the same.
  facade->CreateEvent("rewarded_offer")->AddParameter("place", placement).Send();
  SendPublisher(std::move(GenericAnalyticsEvent("rewarded_offser").AddParameter("placement", placement)));
}

// Sends the plain level id without a progression number, which is why no catalogue is needed. The
// level type goes to the facade alone, under "lock".
void AnalyticsHelper::LogTapGame(const std::string& levelID, LevelType levelType) {
  IAnalytics* facade = Facade();
  if (!facade) return;
  facade->CreateEvent("tap_game")
      ->AddParameter("level_id", levelID)
      .AddParameter("lock", std::string(GetLevelTypeKey(levelType)))
      .Send();
  SendPublisher(std::move(GenericAnalyticsEvent("tap_game").AddParameter("string_param_1", levelID)));
}

std::string_view AnalyticsHelper::GetLevelTypeKey(LevelType levelType) {
  // LevelType is only forward declared here, so its enumerators cannot be named and the cases use
  // raw values. Renumbering the enum would change the reported keys without a compile error.
  switch (levelType) {
    case static_cast<LevelType>(1): return "reward";  // LevelType::Rewarded
    case static_cast<LevelType>(4): return "daily";   // LevelType::Daily
    default: return "free";
  }
}

// Star types other than the two named here report "none".
std::string_view AnalyticsHelper::GetLevelStarKey(UIChallengeCellStarType starType) {
  switch (starType) {
    case UIChallengeCellStarType::Golden: return "golden_star";
    case UIChallengeCellStarType::Gem: return "red_gem";
    default: return "none";
  }
}

}  // namespace plenora

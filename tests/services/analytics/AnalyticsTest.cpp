/*
 * Follows analytics events from the facade and the AnalyticsHelper catalogue to the places they
 * end up: the debug log, the analytics file and the back ends bound in the service container. Each
 * file record names its road, which is facade, publisher or property, and most checks compare
 * those records. The fixture configures the host for each test, while the publisher and the game
 * content are added only by the tests that need them, so their absence can be tested too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/log/Log.h"
#include "engine/platform/storage/DataFolder.h"
#include "frame/director/DirectorTestAccess.h"
#include "frame/host/AppHostSettings.h"
#include "frame/services/ServiceDescriptor.h"
#include "progress/Inventory.h"
#include "puzzle/content/ContentManager.h"
#include "puzzle/content/LevelType.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/GenericAnalyticsEvent.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/IAnalyticsUserPropertiesService.h"
#include "services/host/AppHost.h"
#include "services/publisher/PelluxAnalyticsService.h"
#include "services/remoteconfig/IRemoteConfig.h"

using namespace plenora;
using Json = nlohmann::ordered_json;

namespace {

// Seven levels in two blocks, so "L7" is number 7.
class ProgressionOnly final : public IRemoteConfig {
 public:
  // Answers for the progression alone. Level numbers run on across the blocks, so L4, the first of
  // block b, is number 4.
  bool TryGetValue(const std::string& key, const RemoteValueTarget& target) override {
    if (key != "levels_progression") return false;
    return target.TryAssign(nlohmann::json::parse(R"({"name":"main","blocks":[
        {"name":"a","completeLevelsRequired":0,"levels":[{"id":"L1"},{"id":"L2"},{"id":"L3"}]},
        {"name":"b","completeLevelsRequired":3,"levels":[{"id":"L4"},{"id":"L5"},{"id":"L6"},{"id":"L7"}]}]})"));
  }
};

// Implements both interfaces, but receives only what it is bound to in the container. The vector
// is shared between back ends, so it also shows the order in which they were called.
struct RecordingBackEnd final : IAnalyticsService, IAnalyticsUserPropertiesService {
  std::string name;
  std::vector<std::string>* seen;
  RecordingBackEnd(std::string n, std::vector<std::string>* s) : name(std::move(n)), seen(s) {}
  void SendEvent(const IAnalyticsEvent& e) override { seen->push_back(name + ":" + e.Key()); }
  void SetUserProperty(const std::string& k, const AnalyticsValue& v) override {
    seen->push_back(name + ":set " + k + "=" + AnalyticsValueText(v));
  }
  void AddUserProperty(const std::string& k, const AnalyticsValue& v) override {
    seen->push_back(name + ":add " + k + "=" + AnalyticsValueText(v));
  }
};
// Has a type of its own so that a typed Send can pick it out.
struct OtherBackEnd final : IAnalyticsService {
  std::vector<std::string>* seen;
  explicit OtherBackEnd(std::vector<std::string>* s) : seen(s) {}
  void SendEvent(const IAnalyticsEvent& e) override { seen->push_back("other:" + e.Key()); }
};

class AnalyticsTest : public ::testing::Test {
 protected:
  // The current settings are saved before UseLoggingMask replaces them. Reset comes before
  // Configure so that bindings from an earlier test are gone, and the Director is destroyed so
  // that each test starts without a game. mkdtemp writes the folder's final name over the XXXXXX,
  // which is why it gets the string's own buffer.
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "plenora-analytics-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    engine::DataFolder::Use(folder_);
    savedSettings_ = AppHostSettings::Instance();
    UseLoggingMask(static_cast<int>(LoggingModules::Analytics));
    AppHost::Reset();
    AppHost::Configure();
    Director::Destroy();
  }
  // The data folder setting is cleared before the folder is deleted, so nothing is left pointing
  // at a path that no longer exists.
  void TearDown() override {
    Director::Destroy();
    AppHost::Reset();
    AppHostSettings::Use(savedSettings_);
    engine::DataFolder::Use({});
    std::filesystem::remove_all(folder_);
  }

  static void UseLoggingMask(int mask) {
    auto settings = std::make_shared<AppHostSettings>();
    settings->debugLoggingMask = mask;
    AppHostSettings::Use(settings);
  }
  // The container is given the address of a fixture member. That holds because TearDown resets the
  // host before gtest destroys the fixture.
  void BindPublisher() {
    ServiceContainerExtension::CreateServiceDescriptor(AppHost::ServiceContainer(), &publisher_)
        .BindTo<PelluxAnalyticsService>()
        .Add();
  }
  void ConfigureGameWithContent() {
    Director::Configure(GlobalSettings{});
    ProgressionOnly remote;
    DirectorTestAccess::SetContent(std::make_shared<ContentManager>(nullptr, remote));
  }
  // The analytics log without its clock, one record per line.
  std::vector<Json> Lines(const std::string& road = "") const {
    // A file that does not exist gives an empty list, which the tests for unsent events rely on.
    // The clock value is removed because it differs from run to run. Json is the ordered kind, so
    // comparing records checks the order of the parameters as well as their values. A line that is
    // not valid JSON makes parse throw.
    std::vector<Json> lines;
    std::ifstream in(folder_ / AnalyticsLog::FileName);
    for (std::string text; std::getline(in, text);) {
      Json line = Json::parse(text);
      line.erase("t");
      if (road.empty() || line["road"] == road) lines.push_back(line);
    }
    return lines;
  }

  std::filesystem::path folder_;
  std::shared_ptr<const AppHostSettings> savedSettings_;
  PelluxAnalyticsService publisher_;
};

// In the debug text every parameter, the last one included, is followed by a line feed and then a
// carriage return.
TEST_F(AnalyticsTest, FacadeLogsAnEventOneParameterPerLine) {
  engine::LogCapture log;
  AppHost::Analytics()->CreateEvent("start_game")->AddParameter("level_id", "L1").AddParameter("level_number", 1).Send();
  EXPECT_TRUE(log.Contains(
      "[Foundation.Analytics] sending event 'start_game' with parameters:\n\rlevel_id - L1\n\rlevel_number - 1\n\r"));
  EXPECT_EQ(Lines(), (std::vector<Json>{
                         Json::parse(R"({"road":"facade","name":"start_game","params":{"level_id":"L1","level_number":1}})")}));
}

// The mask holds a different module's bit, which silences the debug log only. The record in the
// analytics file does not depend on it.
TEST_F(AnalyticsTest, FacadeLogsNothingWhileItsModuleIsOff) {
  UseLoggingMask(static_cast<int>(LoggingModules::AppHost));
  engine::LogCapture log;
  AppHost::Analytics()->CreateEvent("open_app")->Send();
  EXPECT_FALSE(log.Contains("open_app"));
  EXPECT_EQ(Lines().size(), 1u);  // the analytics log still has it
}

// Booleans are written with a capital, null as nothing, and objects and arrays one entry per line,
// with names for objects only.
TEST_F(AnalyticsTest, UserPropertyValuesAreWrittenByKind) {
  struct Case {
    Json value;
    const char* text;
  } cases[] = {
      {true, "True"},
      {"main", "main"},
      {5, "5"},
      {Json(), ""},
      {Json{{"a", 1}, {"b", "x"}}, "\n\ra - 1\n\rb - x\n\r"},
      {Json::array({1, "y"}), "\n\r1\n\ry\n\r"},
  };
  for (const auto& c : cases) {
    engine::LogCapture log;
    AppHost::Analytics()->SetUserProperty("p", c.value);
    EXPECT_TRUE(log.Contains(std::string("[Foundation.Analytics] setting user property 'p' with value: ") + c.text))
        << c.value.dump();
  }
  engine::LogCapture log;
  AppHost::Analytics()->AddUserProperty("levels_passed", 1);
  EXPECT_TRUE(log.Contains("[Foundation.Analytics] adding user property 'levels_passed' with value: 1"));
  EXPECT_EQ(Lines().back(), Json::parse(R"({"road":"property","op":"add","name":"levels_passed","value":1})"));
}

// The first back end is bound to both interfaces, the second to events only, and the third under
// its own type only. So e1 reaches the first two in the order they were bound, e2 reaches just the
// type named in Send, and the user properties go to the first alone.
TEST_F(AnalyticsTest, FacadeForwardsToBoundBackEndsInOrderAndTypedSendsPickTheirType) {
  std::vector<std::string> seen;
  RecordingBackEnd first("first", &seen), second("second", &seen);
  OtherBackEnd other(&seen);
  auto& container = AppHost::ServiceContainer();
  ServiceContainerExtension::CreateServiceDescriptor(container, &first)
      .BindTo<IAnalyticsService>()
      .BindTo<IAnalyticsUserPropertiesService>()
      .Add();
  ServiceContainerExtension::CreateServiceDescriptor(container, &second).BindTo<IAnalyticsService>().Add();
  ServiceContainerExtension::CreateServiceDescriptor(container, &other).BindTo<OtherBackEnd>().Add();

  auto* analytics = AppHost::Analytics();
  analytics->CreateEvent("e1")->Send();
  analytics->CreateEvent("e2")->Send<OtherBackEnd>();
  analytics->SetUserProperty("music", false);
  analytics->AddUserProperty("watch_ad_reward", 1);

  EXPECT_EQ(seen, (std::vector<std::string>{"first:e1", "second:e1", "other:e2", "first:set music=False",
                                            "first:add watch_ad_reward=1"}));
}

// A repeated name throws instead of replacing the first value.
TEST_F(AnalyticsTest, AParameterNameIsAddedOnce) {
  GenericAnalyticsEvent event("e");
  event.AddParameter("a", 1);
  EXPECT_THROW(event.AddParameter("a", 2), std::invalid_argument);
}

// Values are converted to the type each call expects: the id 7 becomes the text 7 and the number
// "4" becomes 4, but "12x" is not wholly a number and becomes 0. Missing parameters are filled
// with 0 or empty text in the level and tap_game calls. The chunk_completed call drops the id and
// number and keeps custom data only, so without any it is empty. The key rewarded_offser leads to
// the call rewarded_offer, so its exact spelling matters.
TEST_F(AnalyticsTest, PublisherMapsEachKeyToItsTrackingCall) {
  struct Case {
    const char* key;
    const char* params;
    const char* call;
    const char* args;
  } cases[] = {
      {"level_started", R"({"id":"L1_1","number":3})", "level_started",
       R"({"id":"L1_1","number":3,"int_param_1":0,"string_param_1":""})"},
      {"level_completed", R"({"id":"L1_1","number":"12x","score":0,"string_param_1":"{}"})", "level_completed",
       R"({"id":"L1_1","number":0,"score":0,"data":"","int_param_1":0,"string_param_1":"{}"})"},
      {"level_failed", R"({"id":7,"number":"4"})", "level_failed",
       R"({"id":"7","number":4,"score":0,"data":"","int_param_1":0,"string_param_1":""})"},
      {"chunk_started", R"({"id":"L1_1","number":2,"custom_data":{"k":1}})", "chunk_started",
       R"({"id":"L1_1","number":2,"custom_data":{"k":1}})"},
      {"chunk_completed", R"({"id":"L1_1","number":2})", "chunk_completed", R"({})"},
      {"chunk_failed", R"({"custom_data":{"deadlocks":1}})", "chunk_failed", R"({"custom_data":{"deadlocks":1}})"},
      {"screen", R"({"id":"map"})", "screen", R"({"id":"map"})"},
      {"tutorial_step", R"({"id":"tech_funnel","step":"start_loading"})", "tutorial_step",
       R"({"id":"tech_funnel","step":"start_loading"})"},
      {"rewarded_offser", R"({"placement":"ad_rewarded_hints_popup"})", "rewarded_offer",
       R"({"placement":"ad_rewarded_hints_popup"})"},
      {"app_install", R"({})", "app_install", R"({})"},
      {"tap_game", R"({"string_param_1":"L2","int_param_2":"-5"})", "tap_game",
       R"({"int_param_1":0,"int_param_2":-5,"string_param_1":"L2","string_param_2":""})"},
  };
  for (const auto& c : cases) {
    GenericAnalyticsEvent event(c.key);
    const Json params = Json::parse(c.params);
    for (const auto& [name, value] : params.items()) event.AddParameter(name, value);
    // Sent to the publisher directly, without the facade or the container, so the last record in
    // the file is the publisher's own.
    publisher_.SendEvent(event);
    const auto lines = Lines();
    ASSERT_FALSE(lines.empty()) << c.key;
    EXPECT_EQ(lines.back(), (Json{{"road", "publisher"}, {"name", c.call}, {"params", Json::parse(c.args)}})) << c.key;
  }
}

TEST_F(AnalyticsTest, PublisherLogsWithItsOwnPrefix) {
  engine::LogCapture log;
  publisher_.SendEvent(std::move(GenericAnalyticsEvent("screen").AddParameter("id", "map")));
  EXPECT_TRUE(log.Contains("[PelluxAnalyticsService] sending event 'screen' with parameters:\n\rid - map\n\r"));
}

// The save data is filled by position, so the order of the fields in PuzzleSaveData matters here;
// its first value, 3, appears in neither event. The two roads number the level differently:
// level_number is 7, the place of L7 in the progression, while the publisher's number is the 2
// passed as the last argument. The publisher gets the counters as JSON text in one string
// parameter.
TEST_F(AnalyticsTest, LevelCompletedSendsCountersToBothRoadsAndCountsThePass) {
  BindPublisher();
  ConfigureGameWithContent();
  Director::Inventory()->CompleteLevel("L1", false);  // counted since the level started as number 2

  AnalyticsHelper::LogLevelCompleted("L7", PuzzleSaveData{3, 1, 2, 3, 4, 5, 6, 7, 8}, 2);

  const auto facade = Lines("facade");
  ASSERT_EQ(facade.size(), 1u);
  EXPECT_EQ(facade[0]["params"], Json::parse(R"({"level_id":"L7","level_number":7,"cancellations":1,
      "cancellations_double_tap":2,"deadlocks":3,"error_wrong_lines":4,"error_completed_lines":5,
      "error_triangle":6,"zoom_button":7,"zoom_finger":8})"));
  const auto publisher = Lines("publisher");
  ASSERT_EQ(publisher.size(), 1u);
  EXPECT_EQ(publisher[0]["name"], "level_completed");
  EXPECT_EQ(publisher[0]["params"]["id"], "L7_7");
  EXPECT_EQ(publisher[0]["params"]["number"], 2);
  EXPECT_EQ(publisher[0]["params"]["score"], 0);
  EXPECT_EQ(publisher[0]["params"]["string_param_1"],
            R"({"cancellations":1,"cancellations_double_tap":2,"deadlocks":3,"error_wrong_lines":4,)"
            R"("error_completed_lines":5,"error_triangle":6,"zoom_button":7,"zoom_finger":8})");
  EXPECT_EQ(Lines("property"), (std::vector<Json>{Json::parse(
                                   R"({"road":"property","op":"add","name":"levels_passed","value":1})")}));
}

// Publisher ids join the level id and its number, as in L5_5. A level that is not in the
// progression gets number 0, so L9 becomes L9_0 and the event is still sent. The numbered
// parameters change meaning between events: a challenge puts the day first and the month second,
// while a cup puts the gem count first and the month second.
TEST_F(AnalyticsTest, CatalogueSendsTheFacadeAndPublisherEvents) {
  BindPublisher();
  ConfigureGameWithContent();
  struct Case {
    std::function<void()> call;
    const char* facade;
    const char* facadeParams;
    const char* publisher;
    const char* publisherParams;
  } cases[] = {
      {[] { AnalyticsHelper::LogLevelStarted("L5"); }, "start_game", R"({"level_id":"L5","level_number":5})",
       "level_started", R"({"id":"L5_5","number":1,"int_param_1":0,"string_param_1":""})"},
      {[] { AnalyticsHelper::LogChunkStarted("L2", 3); }, "chunk_started",
       R"({"level_id":"L2","level_number":2,"number":3})", "chunk_started", R"({"id":"L2_2","number":3})"},
      {[] { AnalyticsHelper::LogChunkCompleted("L2", 3, 4, 5, 6); }, "chunk_completed",
       R"({"level_id":"L2","level_number":2,"number":3,"cancellations":4,"cancellations_double_tap":5,"deadlocks":6})",
       "chunk_completed", R"({"custom_data":{"cancellations":4,"cancellations_double_tap":5,"deadlocks":6}})"},
      {[] { AnalyticsHelper::LogLevelAlert("L3", 10, 2); }, "alert",
       R"({"level_id":"L3","level_number":3,"start_vertex":10,"end_vertex":2})", "alert",
       R"({"int_param_1":0,"int_param_2":0,"string_param_1":"L3_3","string_param_2":"10_2"})"},
      {[] { AnalyticsHelper::LogUseHint("L9"); }, "use_hint", R"({"level_id":"L9","level_number":0})", "use_hint",
       R"({"int_param_1":0,"int_param_2":0,"string_param_1":"L9_0","string_param_2":""})"},
      {[] { AnalyticsHelper::LogChallengeCompleted("d1", UIChallengeCellStarType::Gem, 4, 3); }, "challenge_completed",
       R"({"level_id":"d1","begin_date":"31_12_99","star_type":"red_gem","day_number":4,"month_number":3})",
       "challenge_completed",
       R"({"int_param_1":4,"int_param_2":3,"string_param_1":"red_gem","string_param_2":"d1_31_12_99"})"},
      {[] { AnalyticsHelper::LogCupReceived(3, 2, "bronze"); }, "cup_received",
       R"({"month_number":3,"gems_count":2,"type":"bronze"})", "cup_received",
       R"({"int_param_1":2,"int_param_2":3,"string_param_1":"bronze","string_param_2":""})"},
      {[] { AnalyticsHelper::LogTutorialStepComplete("tech_funnel", "start_loading"); }, "tutorial",
       R"({"id":"tech_funnel","step":"start_loading"})", "tutorial_step",
       R"({"id":"tech_funnel","step":"start_loading"})"},
      {[] { AnalyticsHelper::LogTapGame("L2", LevelType::Rewarded); }, "tap_game", R"({"level_id":"L2","lock":"reward"})",
       "tap_game", R"({"int_param_1":0,"int_param_2":0,"string_param_1":"L2","string_param_2":""})"},
      {[] { AnalyticsHelper::LogRewardedOffer("ad_rewarded_hints_popup"); }, "rewarded_offer",
       R"({"place":"ad_rewarded_hints_popup"})", "rewarded_offer", R"({"placement":"ad_rewarded_hints_popup"})"},
  };
  for (const auto& c : cases) {
    // Starting with no file lets each case expect exactly two records, the facade's first and the
    // publisher's second.
    std::filesystem::remove(folder_ / AnalyticsLog::FileName);
    c.call();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u) << c.facade;
    EXPECT_EQ(lines[0], (Json{{"road", "facade"}, {"name", c.facade}, {"params", Json::parse(c.facadeParams)}}));
    EXPECT_EQ(lines[1],
              (Json{{"road", "publisher"}, {"name", c.publisher}, {"params", Json::parse(c.publisherParams)}}));
  }
}

// Without a ContentManager, level and cup events are dropped, and the completed level adds no user
// property either. The tutorial step and the offer need no level, and two events on two roads make
// the four lines.
TEST_F(AnalyticsTest, WithoutContentOnlyTutorialAndOfferEventsAreSent) {
  BindPublisher();
  Director::Configure(GlobalSettings{});
  AnalyticsHelper::LogLevelStarted("L1");
  AnalyticsHelper::LogLevelCompleted("L1", {}, 1);
  AnalyticsHelper::LogUseHint("L1");
  AnalyticsHelper::LogCupReceived(1, 1, "gold");
  EXPECT_TRUE(Lines().empty());
  AnalyticsHelper::LogTutorialStepComplete("tech_funnel", "app_loaded");
  AnalyticsHelper::LogRewardedOffer("x");
  EXPECT_EQ(Lines().size(), 4u);
}

// An unbound publisher is no error: the facade's record is written as usual and the second one is
// left out.
TEST_F(AnalyticsTest, WithoutThePublisherOnlyTheFacadeEventIsSent) {
  ConfigureGameWithContent();
  AnalyticsHelper::LogUseHint("L1");
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["road"], "facade");
}

// Reset undoes the Configure done in SetUp. Content is present, so it is the missing host that
// stops even the tutorial event, which needs no content.
TEST_F(AnalyticsTest, BeforeTheHostIsConfiguredNothingIsSent) {
  AppHost::Reset();
  ConfigureGameWithContent();
  AnalyticsHelper::LogLevelStarted("L1");
  AnalyticsHelper::LogTutorialStepComplete("tech_funnel", "start_loading");
  EXPECT_TRUE(Lines().empty());
}

// A kill can cut the last line of an earlier run: the next run starts a line of its own, so the
// cut line stays the only bad one.
TEST_F(AnalyticsTest, ATornLastLineIsClosedBeforeAppending) {
  // The temporary stream is closed at the end of this statement, so the torn text is on disk
  // before Append opens the file. The second record has no closing quote, brace or line end.
  std::ofstream(folder_ / AnalyticsLog::FileName, std::ios::binary) << R"({"t":1,"road":"facade","name":"whole"})"
                                                                    << "\n"
                                                                    << R"({"t":2,"road":"fac)";
  AnalyticsLog::Append("facade", "next_run", AnalyticsValue::object());
  AnalyticsLog::Append("facade", "and_on", AnalyticsValue::object());
  // Read line by line here because Lines would throw on the torn record. The four lines are the
  // whole one, the torn one left as it was, and the two appended; a second Append must not add a
  // blank line between them.
  std::ifstream in(folder_ / AnalyticsLog::FileName);
  std::vector<std::string> lines;
  for (std::string text; std::getline(in, text);) lines.push_back(text);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], R"({"t":2,"road":"fac)");
  EXPECT_EQ(Json::parse(lines[2])["name"], "next_run");
  EXPECT_EQ(Json::parse(lines[3])["name"], "and_on");
}

}  // namespace

/*
 * Drives the rewarded level offer on a headless engine. The offer screen opens for a level, its
 * picture loads over stepped frames, and watching a video starts that level as rewarded, while a
 * missing or broken-off video leaves the game as it was. The fixture puts in-memory and recording
 * services in place and then brings up the Director, so tests read their results from the
 * Director, the screen and the recorded analytics. Loading and closing take frames, so tests step
 * until a condition holds. The glare's arithmetic is tested apart, without the fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/RecordingAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/assets/AssetLoader.h"
#include "engine/platform/storage/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "frame/director/Director.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "frame/ui/UIManager.h"
#include "game/playgrounds/GameplayPlayground.h"
#include "game/startup/GlobalSettingsAsset.h"
#include "meta/rewarded/LevelIconGlare.h"
#include "meta/rewarded/RewardedVideoReport.h"
#include "meta/rewarded/UIRewardedLevelScreen.h"
#include "progress/Inventory.h"
#include "puzzle/content/ContentManager.h"
#include "scenes/gameplay/GameplayScene.h"
#include "scenes/ui/UITemplates.h"
#include "services/analytics/IAnalytics.h"
#include "services/channel/ChannelSdk.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "support/JsonRemoteConfig.h"
#include "support/TempDataFolder.h"

namespace plenora {
namespace {

// Keeps what was sent: events as (name, parameters), added user properties by key.
class RecordingAnalytics final : public IAnalytics {
 public:
  // Gathers parameters until it is sent. It keeps a reference to the recorder, so it must not
  // outlive it.
  struct Builder final : IAnalyticsEventBuilder {
    Builder(RecordingAnalytics& owner, std::string name) : owner(owner), name(std::move(name)) {}
    IAnalyticsEventBuilder& AddParameter(const std::string& key, AnalyticsValue value) override {
      parameters[key] = std::move(value);
      return *this;
    }
    // Stores copies, so a builder sent twice leaves two events.
    void Send() override { owner.events.emplace_back(name, parameters); }
    // The choice of back ends is dropped, so a targeted send is recorded like a plain one.
    void SendTo(AnalyticsBackEnds) override { Send(); }
    RecordingAnalytics& owner;
    std::string name;
    // Begins as an empty object, so an event without parameters holds an object and not null.
    AnalyticsValue parameters = AnalyticsValue::object();
  };
  std::unique_ptr<IAnalyticsEventBuilder> CreateEvent(const std::string& key) override {
    return std::make_unique<Builder>(*this, key);
  }
  // Ready-made events and set properties are dropped; a test sees only events built through
  // CreateEvent and added integer properties.
  void SendEvent(const IAnalyticsEvent&) override {}
  void SetUserProperty(const std::string&, bool) override {}
  void SetUserProperty(const std::string&, const AnalyticsValue&) override {}
  // A new key starts at 0 and calls add up, so two reports of 1 leave 2.
  void AddUserProperty(const std::string& key, int value) override { added[key] += value; }
  void AddUserProperty(const std::string&, const AnalyticsValue&) override {}
  void SendEventTo(const IAnalyticsEvent&, AnalyticsBackEnds) override {}

  std::vector<std::pair<std::string, AnalyticsValue>> events;
  std::map<std::string, int> added;
};

// One block that requires 0 completed levels holds a Default and a Rewarded level. The gem count
// of 25 is what the offer must show as "+25". The explicit array calls fix the type, since the
// JSON library otherwise guesses between array and object from the shape of a braced list.
nlohmann::json Remote() {
  nlohmann::json levels = nlohmann::json::array({{{"id", "balloon"}, {"type", "Default"}}, {{"id", "apple"}, {"type", "Rewarded"}}});
  return {{"levels_progression",
           {{"name", "test"}, {"blocks", nlohmann::json::array({{{"name", "first"}, {"completeLevelsRequired", 0}, {"levels", levels}}})}}},
          {"rewarded_level_gem_count", 25}};
}

// The shipped assets and templates, the Director initialized as the game does it, and the
// gameplay scene to start levels in. No playground is open at first.
class RewardedLevelScreenTest : public ::testing::Test {
 protected:
  // The platform replacements go in before the host and the Director are set up, so what those two
  // load or save already meets them. The host gets its remote config and analytics between Reset
  // and Configure.
  void SetUp() override {
    engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(std::string(PLENORA_SOURCE_DIR) + "/assets"));
    engine::Platform::UseStore(std::make_shared<engine::MemoryKeyValueStore>());
    engine::Platform::UseAudio(std::make_shared<engine::RecordingAudio>());
    engine::Platform::UseHaptics(std::make_shared<engine::RecordingHaptics>());
    ChannelSdk::UseSettings({});
    AppHost::Reset();
    AppHost::SetRemoteConfig(std::make_shared<testing::JsonRemoteConfig>(Remote()));
    AppHost::SetAnalytics(analytics);
    AppHost::Configure();
    engineLoop = std::make_unique<engine::Engine>();
    backend = std::make_unique<engine::HeadlessBackend>();
    backend->Attach(*engineLoop);
    engine::UiEventSystem::Reset();
    Director::Destroy();
    Director::Configure(GlobalSettingsAsset::Load());
    // The tutorial is marked complete between Configure and Initialize, so Initialize already
    // finds a player who has finished it.
    Director::Inventory()->CompleteTutorial("onboarding");
    Director::Initialize();
    ui_templates::RegisterUITemplates();
    GameplayScene::Register();
  }
  // The backend was attached to the engine, so it goes first. The global services are reset last,
  // so that the next test does not inherit them.
  void TearDown() override {
    backend.reset();
    engineLoop.reset();
    Director::Destroy();
    AppHost::Reset();
    engine::Platform::Reset();
    ChannelSdk::UseSettings({});
  }

  void Step(int frames) { backend->Run(*engineLoop, frames); }
  // Tests the condition before each frame and once more at the end. A condition that already holds
  // costs no frame, and one met by the very last frame still counts.
  template <class F>
  bool StepUntil(F done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) Step(1);
    return done();
  }
  // The id must name a level the content manager has, since its config is dereferenced. The
  // returned pointer is good only while the screen lives; the handle kept in offer can still be
  // asked after the screen has closed.
  UIRewardedLevelScreen* Offer(const std::string& id = "apple") {
    auto* screen = Director::UI()->Screens().CreateScreen<UIRewardedLevelScreen>();
    if (!screen) return nullptr;
    screen->Show(*Director::Content()->GetLevelConfig(id));
    offer = screen->GetNode();
    return screen;
  }
  // Gives null both when no descendant has the name and when that node carries no button.
  static engine::Button* ButtonOf(UIRewardedLevelScreen& screen, const char* name) {
    engine::Node* node = screen.GetNode()->FindDescendant(name);
    return node ? node->GetComponent<engine::Button>() : nullptr;
  }
  // Replaces the channel settings as a whole, so nothing carries over from an earlier case. Result
  // code 0 stands for a video watched to the end, and the tests use 1 for one that broke off.
  static void UseChannel(std::string name, bool videoReady, int resultCode = 0) {
    ChannelSettings settings;
    settings.channelName = std::move(name);
    if (videoReady) settings.readyPlacements = {"level_up_mfzs"};
    settings.adResultCode = resultCode;
    ChannelSdk::UseSettings(settings);
  }

  testing::TempDataFolder folder{"plenora-rewarded"};
  // Shared with AppHost, so the test can read what was sent. Each test gets a new fixture object
  // and thus an empty record.
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::unique_ptr<engine::Engine> engineLoop;
  std::unique_ptr<engine::HeadlessBackend> backend;
  engine::Handle<engine::Node> offer;
};

TEST_F(RewardedLevelScreenTest, ShowsThePictureWithAMovingGlareAndTheGemReward) {
  // Counted before the offer opens, so that equality at the end shows every handle taken since
  // then was given back.
  const int handlesBefore = engine::Platform::Assets().LiveHandleCount();
  UIRewardedLevelScreen* screen = Offer();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->loaderImage->ActiveSelf()) << "the placeholder shows while the picture loads";
  EXPECT_FALSE(screen->levelImage->GetNode()->ActiveSelf());
  EXPECT_EQ(screen->rewardLabel->GetText(), "+25");
  EXPECT_TRUE(screen->rvButton->GetNode()->ActiveSelf()) << "the common channel always has a video";

  ASSERT_TRUE(StepUntil([&] { return screen->levelImage->GetNode()->ActiveSelf(); }));
  EXPECT_FALSE(screen->loaderImage->ActiveSelf());
  EXPECT_NE(screen->levelImage->GetTexture(), nullptr);
  EXPECT_TRUE(screen->IsGlaring());
  const GlareVector first = screen->levelGlare->GlarePointAndDirection();
  // The two readings are compared by size, so these frames have to fall within one crossing of the
  // picture.
  Step(20);
  const GlareVector later = screen->levelGlare->GlarePointAndDirection();
  EXPECT_GT(later.x, first.x) << "the glare travels towards the top-right corner";
  EXPECT_FLOAT_EQ(later.x, later.y);
  EXPECT_FLOAT_EQ(later.z, 0.2f);

  // Closing takes frames and ends with the screen destroyed, so from here on only the handle is
  // asked and the screen pointer is left alone.
  ButtonOf(*screen, "CloseButton")->Press();
  ASSERT_TRUE(StepUntil([&] { return !offer.IsAlive(); }));
  EXPECT_EQ(Director::UI()->Screens().Count(), 0);
  EXPECT_EQ(engine::Platform::Assets().LiveHandleCount(), handlesBefore) << "the icon is released";
  EXPECT_EQ(Director::Playgrounds()->CurrentPlayground(), nullptr) << "closing changes nothing";
}

// Runs on the default channel settings, under which a video is available and counts as watched.
TEST_F(RewardedLevelScreenTest, AWatchedVideoStartsTheLevelAsRewarded) {
  UIRewardedLevelScreen* screen = Offer();
  ASSERT_NE(screen, nullptr);
  Step(5);
  ButtonOf(*screen, "WatchButton")->Press();
  // No frame is stepped between the press and these checks, so the curtain, the event and the
  // added property must all come from the press itself.
  EXPECT_EQ(Director::UI()->Loaders().Count(), 1) << "the level opens behind the curtain";
  ASSERT_EQ(analytics->events.size(), 1u);
  EXPECT_EQ(analytics->events[0].first, "watch_ad");
  EXPECT_EQ(analytics->events[0].second, (AnalyticsValue{{"type", "rewarded"}, {"source", "level_button"}}));
  EXPECT_EQ(analytics->added["watch_ad_reward"], 1);
  // The offer must be gone by the time the gameplay playground is current. The curtain may stay
  // longer and therefore gets a wait of its own below.
  ASSERT_TRUE(StepUntil([&] { return Director::Playgrounds()->GetCurrentPlayground<GameplayPlayground>() != nullptr; }));
  auto* level = Director::Playgrounds()->GetCurrentPlayground<GameplayPlayground>();
  EXPECT_EQ(level->LevelPreset().id, "apple");
  EXPECT_EQ(level->LevelType(), LevelType::Rewarded);
  EXPECT_EQ(Director::Inventory()->LastStartedCollectionLevelId(), "apple");
  EXPECT_FALSE(offer.IsAlive());
  EXPECT_TRUE(StepUntil([] { return Director::UI()->Loaders().Count() == 0; })) << "the curtain goes once the level is in";
}

TEST_F(RewardedLevelScreenTest, WithoutAWatchedVideoNothingChanges) {
  struct Case {
    const char* what;
    bool ready;
    int resultCode;
  };
  for (const Case c : {Case{"no video ready", false, 0}, Case{"video broke off", true, 1}}) {
    // Set before the offer opens, so the screen meets this case's channel from the start. In the
    // second case the button does show, because a video is ready and only its result is bad.
    UseChannel("vivo", c.ready, c.resultCode);
    UIRewardedLevelScreen* screen = Offer();
    ASSERT_NE(screen, nullptr) << c.what;
    Step(5);
    EXPECT_EQ(screen->rvButton->GetNode()->ActiveSelf(), c.ready) << c.what;
    // A press reaches the video even where the button is hidden: the answer is still no.
    screen->OnButtonClick();
    // There is no condition to wait for when nothing should happen, so a fixed run of frames gives
    // a wrongly started level time to show.
    Step(30);
    EXPECT_TRUE(offer.IsAlive()) << c.what;
    EXPECT_EQ(Director::Playgrounds()->CurrentPlayground(), nullptr) << c.what;
    EXPECT_EQ(Director::Inventory()->LastStartedCollectionLevelId(), "") << c.what;
    EXPECT_TRUE(analytics->events.empty()) << c.what;
    screen->Hide();
    // Both cases share one fixture, so the old screen must be gone before the next one opens.
    ASSERT_TRUE(StepUntil([&] { return !offer.IsAlive(); }));
  }
}

// The source tells the two offers apart in the events, while both add to the same user property.
TEST_F(RewardedLevelScreenTest, EachOfferReportsItsOwnSource) {
  ReportRewardedVideoWatched(RewardedVideoSource::LevelButton);
  ReportRewardedVideoWatched(RewardedVideoSource::HintsPopup);
  ASSERT_EQ(analytics->events.size(), 2u);
  EXPECT_EQ(analytics->events[0].second["source"], "level_button");
  EXPECT_EQ(analytics->events[1].second["source"], "hints_popup");
  EXPECT_EQ(analytics->added["watch_ad_reward"], 2);
}

TEST(LevelIconGlareTest, TheGlareCrossesThePictureDiagonally) {
  // The expected points lie on the line -0.2 + 1.4 * g, so 0.5 gives -0.2 + 0.7 = 0.5. The glare
  // starts and ends outside the picture, whose coordinates run from 0 to 1.
  for (const auto& [g, expected] : {std::pair{0.0f, -0.2f}, std::pair{0.5f, 0.5f}, std::pair{1.0f, 1.2f}}) {
    const engine::Vec2 p = UIRewardedLevelScreen::GlarePoint(g);
    EXPECT_NEAR(p.x, expected, 1e-5f) << g;
    EXPECT_NEAR(p.y, expected, 1e-5f) << g;
  }
  LevelIconGlare glare;
  glare.SetGlarePointAndDirection({0.5f, 0.5f, 0.2f, 0.2f});
  struct Case {
    engine::Vec2 uv;
    float expected;
  };
  // The glare is full at its point and along the line through it at right angles to its direction,
  // which is why (0, 1) also gives 1. The offset of (0.6, 0.6) is (0.1, 0.1), half of the
  // direction (0.2, 0.2), so half the glare is left. The corner (0, 0) is too far off and gets
  // none.
  for (const Case c : {Case{{0.5f, 0.5f}, 1.0f}, Case{{0.0f, 1.0f}, 1.0f}, Case{{0.0f, 0.0f}, 0.0f},
                       Case{{0.6f, 0.6f}, 0.5f}}) {
    EXPECT_NEAR(glare.GlareAt(c.uv), c.expected, 1e-4f) << c.uv.x << "," << c.uv.y;
  }
}

}  // namespace
}  // namespace plenora

/*
 * Checks the channel's advertising, daily counters, statistics and web pages by replacing what
 * lies around them: settings come from UseSettings, stored values from a store in memory, and
 * addresses go to a recorder. These replacements are process-wide, so each test sets what it needs
 * and TearDown puts the defaults back. Results are read from the callbacks, the store, the
 * recorder and the analytics log in a temporary folder.
 */
#include <gtest/gtest.h>

#include "support/TempDataFolder.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/platform/Platform.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/platform/storage/MemoryKeyValueStore.h"
#include "engine/platform/web/RecordingUrlOpener.h"
#include "services/advertising/ButtonAdsAvailable.h"
#include "services/channel/ChannelSdk.h"
#include "services/channel/KivAdsManager.h"

using namespace plenora;
using namespace std::chrono;

namespace {
class ChannelAds : public ::testing::Test {
 protected:
  // isAdsOffDebug returns a reference to a shared flag that would otherwise keep the value an
  // earlier test gave it.
  void SetUp() override {
    store = std::make_shared<engine::MemoryKeyValueStore>();
    engine::Platform::UseStore(store);
    KivAdsManager::isAdsOffDebug() = false;
  }
  void TearDown() override {
    ChannelSdk::UseSettings({});
    engine::Platform::Reset();
  }
  // Replaces the settings as a whole: whatever is not passed goes back to its default, and nothing
  // is carried over from the case before.
  static void UseChannel(const std::string& name, std::set<std::string> ready = {}, int resultCode = 0) {
    ChannelSettings s;
    s.channelName = name;
    s.readyPlacements = std::move(ready);
    s.adResultCode = resultCode;
    ChannelSdk::UseSettings(s);
  }
  // Gives an empty string when no log has been written, because a stream that failed to open has
  // nothing to read.
  std::string AnalyticsLog() const {
    std::ifstream in(folder / "analytics.jsonl");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  plenora::testing::TempDataFolder folder{"plenora-channel"};
  std::shared_ptr<engine::MemoryKeyValueStore> store;
};
}  // namespace

// Answers are collected in a vector rather than a single flag, so a callback that is called twice,
// or not at all, shows up in its size. A granted reward does not imply a video: two channels and
// the debug switch grant it with no placement ready, while a ready placement is granted on result
// code 0 and refused on 3.
TEST_F(ChannelAds, EveryRewardedRequestIsAnsweredExactlyOnce) {
  struct Case {
    const char* channel;
    std::set<std::string> ready;
    int resultCode;
    bool debugOff;
    bool expected;
  };
  const Case cases[] = {
      {"common", {}, 0, false, true},                              // granted without a video
      {"sucai", {}, 0, false, true},
      {"vivo", {}, 0, true, true},                                 // developer switch
      {"vivo", {}, 0, false, false},                               // not available
      {"vivo", {KivAdsManager::double_mfzs}, 0, false, true},      // watched
      {"vivo", {KivAdsManager::double_mfzs}, 3, false, false},     // failed
  };
  for (const auto& c : cases) {
    UseChannel(c.channel, c.ready, c.resultCode);
    KivAdsManager::isAdsOffDebug() = c.debugOff;
    std::vector<bool> answers;
    KivAdsManager::showRewarded(KivAdsManager::double_mfzs, [&](bool granted) { answers.push_back(granted); });
    ASSERT_EQ(answers.size(), 1u) << c.channel;
    EXPECT_EQ(answers[0], c.expected) << c.channel << " code " << c.resultCode;
  }
}

// The common channel refuses even a ready placement. Elsewhere the minimum is inclusive: with a
// minimum of 3, two played games are too few and the third lets the interstitial show.
TEST_F(ChannelAds, InterstitialsNeverShowOnTheCommonChannelAndFollowTheGateElsewhere) {
  UseChannel("common", {KivAdsManager::pause});
  EXPECT_FALSE(KivAdsManager::showInterstitial(KivAdsManager::pause));

  ChannelSettings gated;
  gated.channelName = "oppo";
  gated.readyPlacements = {KivAdsManager::pause};
  gated.interstitialMinLevelCount = 3;
  ChannelSdk::UseSettings(gated);
  store->SetInt(KivAdsManager::kPlayedGameCount, 2);
  EXPECT_FALSE(KivAdsManager::showInterstitial(KivAdsManager::pause));
  store->SetInt(KivAdsManager::kPlayedGameCount, 3);
  EXPECT_TRUE(KivAdsManager::showInterstitial(KivAdsManager::pause));
}

// InitData is handed the time, so days can pass without waiting. From 10:00, three hours later is
// the same day and keeps the count of 2, while 24 hours later is a new day and clears it.
TEST_F(ChannelAds, TheFirstStartOfADayResetsTheLevelCount) {
  KivAdsManager manager;
  const engine::DateTime monday{local_days{2026y / 12 / 21} + 10h};
  manager.InitData(monday);
  EXPECT_TRUE(manager.IsFirstTimeEnterGameToday);
  KivAdsManager::OnLevelStart();
  KivAdsManager::OnLevelStart();
  EXPECT_EQ(store->GetInt(KivAdsManager::kLevelStartToday), 2);

  manager.InitData(monday + 3h);  // same day
  EXPECT_FALSE(manager.IsFirstTimeEnterGameToday);
  EXPECT_EQ(store->GetInt(KivAdsManager::kLevelStartToday), 2);

  manager.InitData(monday + 24h);
  EXPECT_TRUE(manager.IsFirstTimeEnterGameToday);
  EXPECT_EQ(store->GetInt(KivAdsManager::kLevelStartToday), 0);
  EXPECT_EQ(store->GetString(KivAdsManager::kLastTimeEnterGameToday).size(), 10u);

  // 25 hours is still the second day, so a readable stored value would give false here. Text that
  // cannot be read as a date counts as no earlier start.
  store->SetString(KivAdsManager::kLastTimeEnterGameToday, "not a date");
  manager.InitData(monday + 25h);
  EXPECT_TRUE(manager.IsFirstTimeEnterGameToday);
}

// The gem amount is passed as a number but logged as text, hence the quotes around 15.
TEST_F(ChannelAds, StatisticsGoToTheAnalyticsLogOnTheChannelRoad) {
  KivAdsManager::OnAddGem(15);
  KivAdsManager::OnRankUpgrade("rank_2");
  const std::string log = AnalyticsLog();
  EXPECT_NE(log.find(R"("road":"channel")"), std::string::npos) << log;
  EXPECT_NE(log.find(R"("name":"self_player_germ")"), std::string::npos) << log;
  EXPECT_NE(log.find(R"("germ":"15")"), std::string::npos) << log;
  EXPECT_NE(log.find(R"("stageID":"rank_2")"), std::string::npos) << log;
}

// The scheme is matched without regard to case, while other schemes, spaces, line breaks and an
// empty address are refused. Refused calls are still recorded in PageCalls, with opened set to
// false.
TEST_F(ChannelAds, PagesOpenOnlyWebAddressesFromTheSettingsAndTheStandInRecordsEveryCall) {
  auto urls = std::make_shared<engine::RecordingUrlOpener>();
  engine::Platform::UseUrls(urls);
  struct Case {
    std::string url;
    bool opens;
  };
  const Case cases[] = {
      {"https://plenora.game/privacy", true},
      {"HTTP://plenora.game/games?from=settings", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://plenora.game/a b", false},
      {"https://plenora.game/$(reboot)\n", false},
      {"", false},
  };
  for (const Case& c : cases) {
    ChannelSettings s;
    s.privacyPolicyUrl = s.userAgreementUrl = s.moreGamesUrl = c.url;
    ChannelSdk::UseSettings(s);
    EXPECT_EQ(ChannelSdk::OpenPrivacyPolicy(), c.opens) << c.url;
    EXPECT_EQ(ChannelSdk::OpenUserAgreement(), c.opens) << c.url;
    EXPECT_EQ(ChannelSdk::OpenMoreGames(), c.opens) << c.url;
    // Three in every round means that UseSettings starts the record afresh, and index 2 is the
    // call for more games. Across all rounds, two accepted addresses on three pages make the six
    // requests expected at the end.
    ASSERT_EQ(ChannelSdk::PageCalls().size(), 3u);
    EXPECT_EQ(ChannelSdk::PageCalls()[2].page, ChannelPage::MoreGames);
    EXPECT_EQ(ChannelSdk::PageCalls()[2].url, c.url);
    EXPECT_EQ(ChannelSdk::PageCalls()[2].opened, c.opens);
  }
  // Refused addresses never reach the browser at all.
  EXPECT_EQ(urls->Requested().size(), 6u);
  EXPECT_EQ(urls->Opened(), urls->Requested());
}


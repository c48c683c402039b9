/*
 * Checks when the publisher's advertisements may show and that each request gets an answer.
 * PelluxAds takes its availability and outcome from settings, AdvertisingHelper is the entry
 * point, and the tutorials completed in the Director's inventory decide whether anything is shown.
 * Both the settings and the Director are shared by the whole process, so the fixture sets them up
 * and clears them around each test.
 */
#include <gtest/gtest.h>

#include "support/TempDataFolder.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/platform/storage/DataFolder.h"
#include "frame/director/Director.h"
#include "frame/director/DirectorTestAccess.h"
#include "frame/director/GlobalSettings.h"
#include "progress/Inventory.h"
#include "services/advertising/AdvertisingHelper.h"
#include "services/publisher/PelluxAds.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialKeys.h"

using namespace plenora;

namespace {
class PublisherAds : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::Configure(GlobalSettings{});
    DirectorTestAccess::SetTutorial(std::make_shared<TutorialController>());
  }
  void TearDown() override {
    PelluxAds::UseSettings({});
    Director::Destroy();
  }
  // The gate is opened by completing both tutorials, and the Director must be configured first
  // because its inventory keeps them.
  static void FinishMainTutorial() {
    Director::Inventory()->CompleteTutorial(TutorialKeys::Tutorials::Onboarding);
    Director::Inventory()->CompleteTutorial(TutorialKeys::Tutorials::Collection);
  }
  // The flag changes only the rewarded video's outcome: with false the video is available but
  // closed early.
  static PelluxAdsSettings Everything(bool watched) {
    PelluxAdsSettings s;
    s.isBannerAvailable = s.isInterstitialAvailable = s.isRewardedVideoAvailable = true;
    s.isRewardedVideoWatchedToEnd = watched;
    return s;
  }
  plenora::testing::TempDataFolder folder{"plenora-pellux"};
};
}  // namespace

// A request made too early is still answered, with NotAvailable, so a caller waiting on the
// callback can go on. The results are gathered in one vector, which is why the second check lists
// both answers in order.
TEST_F(PublisherAds, NothingShowsBeforeTheMainTutorialIsComplete) {
  PelluxAds::UseSettings(Everything(true));
  std::vector<InterstitialResult> results;
  AdvertisingHelper::TryShowInterstitial("ad_interstitial_puzzle_segment", [&](InterstitialResult r) { results.push_back(r); });
  AdvertisingHelper::TryShowBanner();
  EXPECT_EQ(results, std::vector<InterstitialResult>{InterstitialResult::NotAvailable});
  EXPECT_FALSE(PelluxAds::IsBannerShown());

  FinishMainTutorial();
  AdvertisingHelper::TryShowInterstitial("ad_interstitial_puzzle_segment", [&](InterstitialResult r) { results.push_back(r); });
  AdvertisingHelper::TryShowBanner();
  EXPECT_EQ(results, (std::vector<InterstitialResult>{InterstitialResult::NotAvailable, InterstitialResult::Succeeded}));
  EXPECT_TRUE(PelluxAds::IsBannerShown());
  AdvertisingHelper::HideBanner();
  EXPECT_FALSE(PelluxAds::IsBannerShown());
}

// An interstitial tells NotAvailable from Succeeded, but a rewarded video gives Failed both when
// it is closed early and when there is none. Callers cannot tell those two apart from the result.
TEST_F(PublisherAds, EveryPlacementIsAnsweredOnceForEachOutcome) {
  FinishMainTutorial();
  struct Case {
    const char* name;
    PelluxAdsSettings settings;
    InterstitialResult interstitial;
    RewardedVideoResult rewarded;
  };
  const Case cases[] = {
      {"available and watched", Everything(true), InterstitialResult::Succeeded, RewardedVideoResult::Succeeded},
      {"available, closed early", Everything(false), InterstitialResult::Succeeded, RewardedVideoResult::Failed},
      {"nothing available", PelluxAdsSettings{}, InterstitialResult::NotAvailable, RewardedVideoResult::Failed},
  };
  for (const auto& c : cases) {
    PelluxAds::UseSettings(c.settings);
    for (const char* place : {"ad_interstitial_puzzle_segment", "ad_interstitial_next_button", "ad_interstitial_return_button"}) {
      std::vector<InterstitialResult> answers;
      AdvertisingHelper::TryShowInterstitial(place, [&](InterstitialResult r) { answers.push_back(r); });
      EXPECT_EQ(answers, std::vector<InterstitialResult>{c.interstitial}) << c.name << " " << place;
    }
    std::vector<RewardedVideoResult> answers;
    AdvertisingHelper::TryShowRewardedVideo("video", [&](RewardedVideoResult r) { answers.push_back(r); });
    EXPECT_EQ(answers, std::vector<RewardedVideoResult>{c.rewarded}) << c.name;
  }
}

// One bad field drops the whole asset: in the second bad text isBannerAvailable is a valid true,
// yet the array given for adDuration makes it fall back to false. A missing field is no error, as
// the first read shows.
TEST(PublisherAdsSettings, AnAssetOfTheWrongShapeGivesTheDefaults) {
  const auto read = PelluxAdsSettings::FromJson(nlohmann::json::parse(R"({"isBannerAvailable": true})"));
  EXPECT_TRUE(read.isBannerAvailable);
  for (const char* bad : {R"({"isBannerAvailable": "yes"})", R"({"isBannerAvailable": true, "adDuration": []})", "[1]"}) {
    const auto settings = PelluxAdsSettings::FromJson(nlohmann::json::parse(bad));
    EXPECT_FALSE(settings.isBannerAvailable) << bad;
    EXPECT_FLOAT_EQ(settings.adDuration, 2.0f) << bad;
  }
}

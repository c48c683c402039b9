/*
 * Sits between the game and ChannelSdk: it decides whether an ad is needed at all, passes the rest
 * on, and turns game events into channel statistics. GrantsWithoutAds is the shared first question
 * of the rewarded and interstitial calls, and only past it do SDK readiness or the level gate
 * count. The key-value store holds the last day entered, the level starts of that day and the
 * total of levels played. Start runs InitData, which must compare the stored day before
 * overwriting it.
 */
#include "services/channel/KivAdsManager.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/IKeyValueStore.h"
#include "services/channel/ChannelSdk.h"
#include "services/channel/OriginAdsRect.h"

namespace plenora {
namespace {
// Keeps the first ten characters, the date part that DayNumber parses, so the time of day cannot
// affect the comparison.
std::string DayText(engine::DateTime now) { return engine::FormatLocalDateTime(now).substr(0, 10); }

// "yyyy-MM-dd" as a comparable number; a text that is no date counts as the earliest day.
long DayNumber(const std::string& text) {
  std::tm day{};
  std::istringstream in(text);
  in >> std::get_time(&day, "%Y-%m-%d");
  if (in.fail()) {
    engine::Log::Warning("[KivAdsManager] '" + text + "' is no date; counting today as a new day");
    return 0;
  }
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets: 2024-03-09 is read as 124, 2
  // and 9 and gives 20240309. The numbers order days correctly, but their difference is not a
  // number of days.
  return (day.tm_year + 1900L) * 10000 + (day.tm_mon + 1) * 100 + day.tm_mday;
}

// Exact and case-sensitive: "Vivo" does not match "vivo" and would end up under IsOtherChannel.
bool IsChannel(const char* name) { return ChannelSdk::ChannelName() == name; }
}  // namespace

void KivAdsManager::Awake() {
  instance() = this;
  auto* engine = engine::Engine::Current();
  // Keeps the whole tree this node belongs to, not just the node, and does so only when it is not
  // already under the kept root.
  if (engine && !GetNode()->IsChildOf(engine->KeptRoot())) engine::Scenes::KeepAcrossLoads(GetNode()->Root());
}

void KivAdsManager::Start() {
  if (auto* e = engine::Engine::Current()) e->SetTargetFrameRate(60);
  OnHome();
  InitData();
}

void KivAdsManager::OnDestroy() {
  // A later instance may have taken the slot in its Awake; clearing it unconditionally would drop
  // that one.
  if (instance() == this) instance() = nullptr;
}

void KivAdsManager::InitData() { InitData(engine::Platform::Clock().LocalNow()); }

void KivAdsManager::InitData(engine::DateTime now) {
  TimeEnterGameToday = now;
  auto& store = engine::Platform::Store();
  const std::string today = DayText(now);
  // On the very first run the fallback date gives 10101, below any present day, so the player
  // counts as new today.
  const std::string last = store.GetString(kLastTimeEnterGameToday, "0001-01-01");
  // Strictly greater, so a second start on the same day keeps the level count, and so does a clock
  // set back to an earlier day.
  IsFirstTimeEnterGameToday = DayNumber(today) > DayNumber(last);
  store.SetString(kLastTimeEnterGameToday, today);
  if (IsFirstTimeEnterGameToday) store.SetInt(kLevelStartToday, 0);
  store.Save();
}

// True for the debug switch and for the channels "sucai" and "common"; rewards are then given at
// once and interstitials are left out.
bool KivAdsManager::GrantsWithoutAds() { return isAdsOffDebug() || IsSucaiChannel() || IsCommonChannel(); }

bool KivAdsManager::isRewardedAvailable(const std::string& place) {
  if (GrantsWithoutAds()) return true;
  const bool ready = ChannelSdk::IsAdReady(place);
  engine::Log::Info("[KivAdsManager] rewarded '" + place + "' ready: " + (ready ? "true" : "false"));
  return ready;
}

// Each path answers through onClose: true when no ad is needed, false when the placement is not
// ready, and otherwise by the SDK's code, where only 0 earns the reward. The answer can arrive
// before this call returns.
void KivAdsManager::showRewarded(const std::string& place, std::function<void(bool)> onClose) {
  if (GrantsWithoutAds()) {
    if (onClose) onClose(true);
    return;
  }
  if (!ChannelSdk::IsAdReady(place)) {
    engine::Log::Info("[KivAdsManager] rewarded '" + place + "' not ready");
    if (onClose) onClose(false);
    return;
  }
  ChannelSdk::OpenAd(place, [onClose](int code) {
    if (onClose) onClose(code == 0);
  });
}

bool KivAdsManager::showInterstitial(const std::string& place, std::function<void()>) {
  if (GrantsWithoutAds()) return false;
  // This is the lifetime total raised by OnLevelPlayed, not the daily count of OnLevelStart, so a
  // new day does not close the gate again.
  const int played = engine::Platform::Store().GetInt(kPlayedGameCount, 0);
  if (!ChannelSdk::CanOpenInterstitial(place, played)) return false;
  ChannelSdk::OpenAd(place);
  return true;
}

// Only the debug switch is checked here, not the channel; OpenAd still ignores the request unless
// "banner" is among the ready placements.
void KivAdsManager::showBanner() {
  if (!isAdsOffDebug()) ChannelSdk::OpenAd("banner");
}
void KivAdsManager::hideBanner() { ChannelSdk::CloseAd("banner"); }

void KivAdsManager::showOriginAds() {
  // Does nothing until a panel's ad block has been assigned to originAds.
  if (originAds) originAds->ShowAds();
}
void KivAdsManager::hideOriginAds() { OriginAdsRect::HideAds(); }

void KivAdsManager::OnShowRewardedVideoBtn(const std::string& tag) { ChannelSdk::CustomEvent("ad_video_ready", {{"ad_pos", tag}}); }
void KivAdsManager::OnRankUpgrade(const std::string& rankId) { ChannelSdk::CustomEvent("self_player_upgrade", {{"stageID", rankId}}); }
void KivAdsManager::OnHome() { ChannelSdk::CustomEvent("app_home_show"); }
void KivAdsManager::OnLoading() { ChannelSdk::CustomEvent("app_loading_show"); }

// Counts starts, finished or not. InitData sets the count to 0 on a new day, so the first start
// after it sends "1" and the next "2".
void KivAdsManager::OnLevelStart() {
  auto& store = engine::Platform::Store();
  const int count = store.GetInt(kLevelStartToday, 0) + 1;
  store.SetInt(kLevelStartToday, count);
  store.Save();
  ChannelSdk::CustomEvent("self_play", std::to_string(count));
}

void KivAdsManager::OnLevelPlayed() {
  auto& store = engine::Platform::Store();
  store.SetInt(kPlayedGameCount, store.GetInt(kPlayedGameCount, 0) + 1);
  store.Save();
}

void KivAdsManager::OnInGame(const std::string& level, int hint, int undo, const std::string& type, const std::string& status) {
  ChannelSdk::CustomEvent("self_inGame", {{"level", level}, {"hint", std::to_string(hint)}, {"undo", std::to_string(undo)},
                                           {"type", type}, {"status", status}});
}

void KivAdsManager::OnAddStar(const std::string& month, int num) {
  ChannelSdk::CustomEvent("self_player_star", {{"date", month}, {"star", std::to_string(num)}});
}

void KivAdsManager::OnAddGem(int num) { ChannelSdk::CustomEvent("self_player_germ", {{"germ", std::to_string(num)}}); }

bool KivAdsManager::IsVivoChannel() { return IsChannel("vivo"); }
bool KivAdsManager::IsSucaiChannel() { return IsChannel("sucai"); }
bool KivAdsManager::IsCommonChannel() { return IsChannel("common"); }
bool KivAdsManager::IsOppoChannel() { return IsChannel("oppo"); }
bool KivAdsManager::IsHuaweiChannel() { return IsChannel("huawei"); }
bool KivAdsManager::IsMeizuChannel() { return IsChannel("meizu"); }
bool KivAdsManager::IsXiaoMiChannel() { return IsChannel("xiaomi"); }
bool KivAdsManager::Is4399Channel() { return IsChannel("4399"); }
bool KivAdsManager::IsOtherChannel() {
  // Built from the named checks above, so a channel given its own check must be added here too, or
  // it would count as both named and other.
  return !(IsVivoChannel() || IsSucaiChannel() || IsCommonChannel() || IsOppoChannel() || IsHuaweiChannel() ||
           IsMeizuChannel() || IsXiaoMiChannel() || Is4399Channel());
}
bool KivAdsManager::IsTest() { return IsSucaiChannel(); }

}  // namespace plenora

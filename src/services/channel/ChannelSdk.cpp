/*
 * Simulates a channel's SDK in memory, driven by one ChannelSettings object that is loaded on
 * first use or put in place by UseSettings. Ad calls look up readiness there and keep a map of
 * what is open, page calls check an address and record the attempt, and events go to the analytics
 * log under "channel". The state lives in function-local statics shared by all callers, so
 * replacing the settings also clears the open ads and the page record.
 */
#include "services/channel/ChannelSdk.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/web/IUrlOpener.h"
#include "engine/platform/web/WebUrl.h"
#include "services/analytics/AnalyticsLog.h"

namespace plenora {
namespace {
// Empty until Settings() loads the asset or UseSettings() supplies a value; that emptiness is what
// triggers the load.
std::optional<ChannelSettings>& Current() {
  static std::optional<ChannelSettings> settings;
  return settings;
}
std::map<std::string, engine::Rect>& Open() {
  static std::map<std::string, engine::Rect> open;
  return open;
}
// Starts as shown and is not touched by UseSettings, so a hidden item stays hidden when the
// settings are replaced.
bool& PromotionalItemShown() {
  static bool shown = true;
  return shown;
}
std::vector<ChannelPageCall>& Calls() {
  static std::vector<ChannelPageCall> calls;
  return calls;
}
const char* PageName(ChannelPage page) {
  switch (page) {
    case ChannelPage::PrivacyPolicy: return "privacy policy";
    case ChannelPage::UserAgreement: return "user agreement";
    case ChannelPage::MoreGames: return "more games";
  }
  return "page";
}
}  // namespace

ChannelSettings ChannelSettings::FromJson(const nlohmann::json& json) {
  ChannelSettings s;
  if (!json.is_object()) return s;
  try {
    // A missing member keeps its default, whereas a member of the wrong type throws and ends the
    // whole read.
    s.channelName = json.value("channelName", s.channelName);
    s.projectId = json.value("projectId", s.projectId);
    s.readyPlacements = json.value("readyPlacements", std::set<std::string>{});
    s.adResultCode = json.value("adResultCode", 0);
    s.interstitialMinLevelCount = json.value("interstitialMinLevelCount", 0);
    s.privacyPolicyUrl = json.value("privacyPolicyUrl", s.privacyPolicyUrl);
    s.userAgreementUrl = json.value("userAgreementUrl", s.userAgreementUrl);
    s.ownExitDialog = json.value("ownExitDialog", false);
    s.moreGamesUrl = json.value("moreGamesUrl", s.moreGamesUrl);
  } catch (const nlohmann::json::exception& e) {
    engine::Log::Error(std::string("[ChannelSdk] ChannelSettings unreadable, using defaults: ") + e.what());
    // Returns fresh defaults instead of the half-filled s: with a valid channelName but the text
    // "x" as adResultCode, the name falls back to "common" too.
    return {};
  }
  return s;
}

ChannelSettings& ChannelSdk::Settings() {
  auto& s = Current();
  if (!s) {
    nlohmann::json json;
    // Defaults are stored after a failed load as well, so the asset is tried once and not again on
    // later calls.
    s = engine::Platform::Assets().TryLoadSettings("ChannelSettings", json) ? ChannelSettings::FromJson(json)
                                                                            : ChannelSettings{};
  }
  return *s;
}

void ChannelSdk::UseSettings(ChannelSettings settings) {
  Current() = std::move(settings);
  Open().clear();
  Calls().clear();
}

bool ChannelSdk::IsAdReady(const std::string& placement) { return Settings().readyPlacements.count(placement) > 0; }

// Runs to the end within the call: an ad other than the banner opens, closes and reports before
// this returns, so callers must expect onResult to run before their next line.
void ChannelSdk::OpenAd(const std::string& placement, std::function<void(int)> onResult) {
  if (!IsAdReady(placement)) {
    if (onResult) onResult(-1);
    return;
  }
  engine::Log::Info("[ChannelSdk] ad '" + placement + "' opened");
  Open()[placement] = {};
  // The banner's onResult is not called on this path, neither here nor by CloseAd.
  if (placement == "banner") return;  // a banner stays until closed
  // Removed before the callback runs, so the callback sees the placement closed and can open it
  // again without its new entry being erased.
  Open().erase(placement);
  if (onResult) onResult(Settings().adResultCode);
}

// Skips the readiness check that OpenAd makes; a repeated call for the same placement replaces its
// area.
void ChannelSdk::OpenNativeAd(const std::string& placement, engine::Rect area) { Open()[placement] = area; }

void ChannelSdk::CloseAd(const std::string& placement) { Open().erase(placement); }

// The placement plays no part. With interstitialMinLevelCount 3, a count of 2 is refused and 3
// passes; the default 0 lets a new player's count of 0 through.
bool ChannelSdk::CanOpenInterstitial(const std::string&, int levelCount) {
  return levelCount >= Settings().interstitialMinLevelCount;
}

const std::map<std::string, engine::Rect>& ChannelSdk::OpenAds() { return Open(); }

void ChannelSdk::CustomEvent(const std::string& name) { AnalyticsLog::Append("channel", name, AnalyticsValue::object()); }

void ChannelSdk::CustomEvent(const std::string& name, const std::map<std::string, std::string>& attributes) {
  AnalyticsValue params = AnalyticsValue::object();
  for (const auto& [key, value] : attributes) params[key] = value;
  AnalyticsLog::Append("channel", name, params);
}

void ChannelSdk::CustomEvent(const std::string& name, const std::string& value) {
  AnalyticsLog::Append("channel", name, AnalyticsValue{{"value", value}});
}

void ChannelSdk::Exit() {
  engine::Log::Info("[ChannelSdk] exit");
  if (auto* e = engine::Engine::Current()) e->RequestQuit();
}

void ChannelSdk::OpenExitDialog() {
  CustomEvent("exit_dialog");
  Exit();
}

void ChannelSdk::ShowPromotionalItem() { PromotionalItemShown() = true; }
void ChannelSdk::HidePromotionalItem() { PromotionalItemShown() = false; }
bool ChannelSdk::IsPromotionalItemShown() { return PromotionalItemShown(); }

bool ChannelSdk::OpenPage(ChannelPage page) {
  const ChannelSettings& s = Settings();
  const std::string& url = page == ChannelPage::PrivacyPolicy   ? s.privacyPolicyUrl
                           : page == ChannelPage::UserAgreement ? s.userAgreementUrl
                                                                : s.moreGamesUrl;
  bool opened = false;
  if (!engine::IsWebUrl(url)) {
    engine::Log::Error("[ChannelSdk] the " + std::string(PageName(page)) + " address '" + url +
                       "' of ChannelSettings is not an http or https URL; not opened");
  } else {
    opened = engine::Platform::Urls().TryOpen(url);
  }
  // Refused and failed attempts are recorded too, with opened false, so PageCalls() shows requests
  // and not just successes.
  Calls().push_back(ChannelPageCall{page, url, opened});
  return opened;
}

const std::vector<ChannelPageCall>& ChannelSdk::PageCalls() { return Calls(); }

}  // namespace plenora

#pragma once
// The channel edition's SDK on the desktop: the channel's name, an ad manager with per-placement
// readiness, a native ad block, statistics (appended to the analytics log) and the exit call.
// Its behaviour comes from the settings asset "ChannelSettings"; tests replace it. On the
// default channel "common" the game grants rewarded videos at once and shows no interstitial,
// so none of the ad manager's ads is ever asked for there.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Rect.h"

namespace plenora {

struct ChannelSettings {
  std::string channelName = "common";
  std::string projectId = "plenora-desktop";
  std::set<std::string> readyPlacements;   // placements whose ad is loaded and may open
  int adResultCode = 0;                    // what an opened ad reports when it ends (0 = success)
  int interstitialMinLevelCount = 0;       // the gate lets interstitials open from this level count
  std::string privacyPolicyUrl = "https://plenora.game/privacy";
  std::string userAgreementUrl = "https://plenora.game/terms";
  bool ownExitDialog = false;  // the channel asks "exit?" itself instead of the game's pop-up
  std::string moreGamesUrl = "https://plenora.game/games";

  // The members of the settings asset; anything unreadable is logged and gives the defaults.
  static ChannelSettings FromJson(const nlohmann::json& json);
};

// The channel's own pages, opened in the browser from the settings screen and the channel panel.
enum class ChannelPage { PrivacyPolicy, UserAgreement, MoreGames };

// One request to open a page, as the stand-in recorded it.
struct ChannelPageCall {
  ChannelPage page = ChannelPage::PrivacyPolicy;
  std::string url;
  bool opened = false;  // false: not an http(s) address, or the browser could not be started
};

class ChannelSdk {
 public:
  ChannelSdk() = delete;

  static ChannelSettings& Settings();
  static void UseSettings(ChannelSettings settings);

  static const std::string& ChannelName() { return Settings().channelName; }
  static const std::string& ProjectId() { return Settings().projectId; }

  // Ad manager
  static bool IsAdReady(const std::string& placement);
  // `onResult(code)` once the ad ends; 0 means watched. An ad that is not ready answers -1 at once.
  static void OpenAd(const std::string& placement, std::function<void(int)> onResult = {});
  static void OpenNativeAd(const std::string& placement, engine::Rect area);
  static void CloseAd(const std::string& placement);
  static bool CanOpenInterstitial(const std::string& placement, int levelCount);
  // What is open now (for the native block and the banner, and for tests).
  static const std::map<std::string, engine::Rect>& OpenAds();

  // Statistics
  static void CustomEvent(const std::string& name);
  static void CustomEvent(const std::string& name, const std::map<std::string, std::string>& attributes);
  static void CustomEvent(const std::string& name, const std::string& value);

  static void Exit();
  static bool HasOwnExitDialog() { return Settings().ownExitDialog; }
  // The channel's own exit question; on the desktop it is answered "exit" at once.
  static void OpenExitDialog();
  // The channel's promotional item (a corner button advertising further games); panels that
  // cover the screen hide it and show it again when they close.
  static void ShowPromotionalItem();
  static void HidePromotionalItem();
  static bool IsPromotionalItemShown();
  // Opens the page's address from the settings; only http and https addresses leave the game,
  // and they go to the browser as one argument, never through a shell.
  static bool OpenPage(ChannelPage page);
  static bool OpenPrivacyPolicy() { return OpenPage(ChannelPage::PrivacyPolicy); }
  static bool OpenUserAgreement() { return OpenPage(ChannelPage::UserAgreement); }
  static bool OpenMoreGames() { return OpenPage(ChannelPage::MoreGames); }
  // Every page request since the settings were last replaced.
  static const std::vector<ChannelPageCall>& PageCalls();
};

}  // namespace plenora

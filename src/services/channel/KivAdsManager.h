#pragma once
// The channel edition's bridge to its SDK: placements, readiness, the interstitial gate, the
// native ad block and statistics. One instance, created in the first scene and kept across
// scene loads; most calls are static and work without it.
#include <chrono>

#include "engine/platform/clock/LocalDateTime.h"
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "frame/session/RunningGame.h"

namespace plenora {

class OriginAdsRect;

class KivAdsManager : public engine::Component {
 public:
  inline static const std::string exit_game = "exit_game";
  inline static const std::string level_win = "level_win";
  inline static const std::string level_up = "level_up";
  inline static const std::string activity_win = "activity_win";
  inline static const std::string activity_fail = "activity_fail";
  inline static const std::string pause = "pause";
  inline static const std::string restart_game = "restart_game";
  inline static const std::string double_mfzs = "double_mfzs";
  inline static const std::string fast_mfzs = "fast_mfzs";
  inline static const std::string gift_mfzs = "gift_mfzs";
  inline static const std::string box_mfzs = "box_mfzs";
  inline static const std::string dj_mfzs = "dj_mfzs";
  inline static const std::string buff_mfzs = "buff_mfzs";
  inline static const std::string level_up_mfzs = "level_up_mfzs";

  static constexpr const char* kLastTimeEnterGameToday = "lastTimeEnterGameToday";
  static constexpr const char* kLevelStartToday = "LevelStartToday";
  static constexpr const char* kPlayedGameCount = "PLAYED_GAME_COUNT";

  static KivAdsManager*& instance() { return RunningGame::Current().kivAds; }  // state: frame/session/RunningGame.h
  // The developer switch that turns ads off (every video granted, no interstitial).
  static bool& isAdsOffDebug() { return RunningGame::Current().isAdsOffDebug; }  // state: frame/session/RunningGame.h

  OriginAdsRect* originAds = nullptr;
  engine::DateTime TimeEnterGameToday{};
  bool IsFirstTimeEnterGameToday = false;
  bool isInternetReady = false;

  // Day bookkeeping of the key-value store, by the game clock's local day.
  void InitData();
  void InitData(engine::DateTime now);

  static bool isRewardedAvailable(const std::string& place);
  // Answered exactly once: true when the reward is to be granted.
  static void showRewarded(const std::string& place, std::function<void(bool)> onClose);
  // False when nothing was shown; `onClose` is never called (the channel's gate owns pacing).
  static bool showInterstitial(const std::string& place, std::function<void()> onClose = {});
  static void showBanner();
  static void hideBanner();
  void showOriginAds();
  static void hideOriginAds();

  static void OnShowRewardedVideoBtn(const std::string& tag);
  static void OnRankUpgrade(const std::string& rankId);
  static void OnInGame(const std::string& level, int hint, int undo, const std::string& type, const std::string& status);
  static void OnAddStar(const std::string& month, int num);
  static void OnAddGem(int num);
  static void OnLoading();
  static void OnHome();
  static void OnLevelStart();
  // A level played to its end: one more in "PLAYED_GAME_COUNT", the count the interstitial gate reads.
  static void OnLevelPlayed();

  static bool IsVivoChannel();
  static bool IsSucaiChannel();
  static bool IsCommonChannel();
  static bool IsOppoChannel();
  static bool IsHuaweiChannel();
  static bool IsMeizuChannel();
  static bool IsXiaoMiChannel();
  static bool Is4399Channel();
  static bool IsOtherChannel();
  static bool IsTest();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static bool GrantsWithoutAds();
};

}  // namespace plenora

/*
 * Gives the calendar its outside inputs: payment rules, months, tutorial level and clock. Payment
 * goes through Remote, the content readers through Content, and both turn an absent source into a
 * fallback, so callers need no checks of their own.
 */
#include "meta/challenge/ChallengeRemote.h"

#include <cstdint>
#include <exception>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "frame/director/Director.h"
#include "services/host/AppHost.h"
#include "puzzle/content/ContentSettings.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace plenora::challenge_remote {
namespace {

template <class T>
T Remote(const char* key, T fallback) {
  T value{};
  try {
    // The host state is tested first, so RemoteConfig is not asked for on an unconfigured host. A
    // throw is logged and ends in the fallback too.
    IRemoteConfig* config = AppHost::State() != AppHostState::NotConfigured ? AppHost::RemoteConfig() : nullptr;
    if (config && config->TryGetValue(key, value)) return value;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[Challenge] cannot read ") + key + ": " + e.what());
  }
  return fallback;
}

const ContentSettings* Content() {
  const GlobalSettings* settings = Director::GlobalSettings();
  return settings ? settings->Content() : nullptr;
}

}  // namespace

ChallengePayment Payment() {
  ChallengePayment payment;
  payment.paidAfterDays = Remote<std::int32_t>("days_count_to_make_challenge_level_paid", 0);
  payment.allFree = Remote<bool>("all_daily_levels_free", false);
  payment.price = Remote<std::int32_t>("unlock_challenge_level_price", 0);
  return payment;
}

const std::vector<DailyChallenge>& Challenges() {
  // The function returns a reference, so the empty list has to outlive the call.
  static const std::vector<DailyChallenge> none;
  const ContentSettings* content = Content();
  return content ? content->dailyChallenges : none;
}

std::string TutorialLevelId() {
  const ContentSettings* content = Content();
  return content ? content->dailyChallengeTutorialLevelId : std::string();
}

DateTime Now() { return engine::Platform::Clock().LocalNow(); }

}  // namespace plenora::challenge_remote

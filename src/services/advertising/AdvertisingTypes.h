/*
 * Shared codes for ad results, banner placement and ad kinds. The two result enums number their
 * outcomes differently: Succeeded is 2 for an interstitial but 3 for a rewarded video.
 */
#pragma once
#include <cstdint>

namespace plenora {

enum class InterstitialResult : std::int32_t { NotAvailable = 0, Failed = 1, Succeeded = 2 };
enum class RewardedVideoResult : std::int32_t { NotAvailable = 0, NoConnection = 1, Failed = 2, Succeeded = 3 };
enum class BannerPosition : std::int32_t { Bottom = 0, Top = 1 };
enum class AdvertisingModule : std::int32_t { None = 0, Banner = 1, Interstitial = 2, RewardedVideo = 3 };
enum class UIAdvertisingInfoScreenType : std::int32_t { None = 0, RewardedVideoNotLoaded = 1 };

}  // namespace plenora

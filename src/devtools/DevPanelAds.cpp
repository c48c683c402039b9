// The Ads tab: what each ad stand-in answers, per placement, switched for this run; and the
// channel's pages.
#include <imgui.h>

#include "devtools/DevPanel.h"
#include "services/channel/ChannelSdk.h"
#include "services/channel/KivAdsManager.h"
#include "services/publisher/PelluxAds.h"

namespace plenora::devtools {
namespace {

// The switch has no default, so a compiler can warn when a page is added without a name; a value
// outside the enum still gets "page".
const char* PageName(ChannelPage page) {
  switch (page) {
    case ChannelPage::PrivacyPolicy: return "privacy policy";
    case ChannelPage::UserAgreement: return "user agreement";
    case ChannelPage::MoreGames: return "more games";
  }
  return "page";
}

}  // namespace

void DevPanel::AdsTab() {
  if (ImGui::CollapsingHeader("Publisher", ImGuiTreeNodeFlags_DefaultOpen)) {
    // A reference to the live settings: the widgets below write straight into them, so a change
    // counts at once and nothing goes through Report.
    PelluxAdsSettings& s = PelluxAds::Settings();
    ImGui::Checkbox("banner available", &s.isBannerAvailable);
    ImGui::SameLine();
    ImGui::TextDisabled(PelluxAds::IsBannerShown() ? "(shown)" : "(not shown)");
    ImGui::Checkbox("interstitial available", &s.isInterstitialAvailable);
    ImGui::Checkbox("rewarded video available", &s.isRewardedVideoAvailable);
    ImGui::SameLine();
    ImGui::Checkbox("watched to the end", &s.isRewardedVideoWatchedToEnd);
    ImGui::SetNextItemWidth(120);
    // The limits hold for dragging; ImGui lets a value typed with Ctrl+click go past them, since
    // no clamp flag is given.
    ImGui::SliderFloat("ad seconds", &s.adDuration, 0.0f, 10.0f, "%.1f");
  }
  if (ImGui::CollapsingHeader("Channel", ImGuiTreeNodeFlags_DefaultOpen)) {
    ChannelSettings& s = ChannelSdk::Settings();
    ImGui::Text("channel: %s", s.channelName.c_str());
    ImGui::SameLine();
    // The function answers a reference to the flag, so the checkbox flips the flag itself.
    ImGui::Checkbox("ads off", &KivAdsManager::isAdsOffDebug());
    ImGui::SetNextItemWidth(120);
    // Writes the code as entered, with no range check, so negative codes are possible too.
    ImGui::InputInt("result code (0: watched)", &s.adResultCode);
    const std::string* placements[] = {&KivAdsManager::double_mfzs, &KivAdsManager::fast_mfzs, &KivAdsManager::gift_mfzs,
                                       &KivAdsManager::box_mfzs,    &KivAdsManager::dj_mfzs,   &KivAdsManager::buff_mfzs,
                                       &KivAdsManager::level_up_mfzs, &KivAdsManager::level_win, &KivAdsManager::level_up,
                                       &KivAdsManager::pause,       &KivAdsManager::restart_game, &KivAdsManager::exit_game};
    if (ImGui::BeginTable("placements", 3, ImGuiTableFlags_SizingStretchSame)) {
      for (const std::string* placement : placements) {
        // Moves on to the next cell and opens a new row after the third column, so the twelve
        // placements fill four rows.
        ImGui::TableNextColumn();
        // A local copy made from the set on each frame. The set holds the ready placements by
        // name: a tick inserts the name, clearing the tick erases it, and a name that is absent
        // means not ready.
        bool ready = s.readyPlacements.count(*placement) > 0;
        if (ImGui::Checkbox(placement->c_str(), &ready)) {
          if (ready) s.readyPlacements.insert(*placement);
          else s.readyPlacements.erase(*placement);
        }
      }
      ImGui::EndTable();
    }
    if (ImGui::Button("Privacy policy")) ChannelSdk::OpenPrivacyPolicy();
    ImGui::SameLine();
    if (ImGui::Button("User agreement")) ChannelSdk::OpenUserAgreement();
    ImGui::SameLine();
    if (ImGui::Button("More games")) ChannelSdk::OpenMoreGames();
    // Lists the refused calls along with the opened ones, each with its address, so a button that
    // seems to do nothing can be checked here.
    for (const ChannelPageCall& call : ChannelSdk::PageCalls())
      ImGui::Text("%s %s: %s", call.opened ? "opened" : "refused", PageName(call.page), call.url.c_str());
  }
}

}  // namespace plenora::devtools

/*
 * Draws the developer window once per call of Build and routes to the selected tab through a table
 * of names and member functions. The tabs run their actions and hand the results to Report, which
 * keeps one status; Build shows it below the tabs until the next result replaces it.
 */
#include "devtools/DevPanel.h"

#include <imgui.h>

#include <algorithm>

namespace plenora::devtools {

void DevPanel::Report(const DevResult& result) {
  status_ = result.message;
  statusOk_ = result.ok;
}

void DevPanel::Build() {
  // Sampling and joining come before the early return below, so the graphs and the event log keep
  // filling while the window is collapsed.
  Sample();
  events_.Attach();
  const ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
  // The size is capped to the display less 16 pixels, so a display 400 wide gives 384 instead of
  // 520. It applies on first use only; a size the user has set is kept.
  ImGui::SetNextWindowSize(ImVec2(std::min(520.0f, io.DisplaySize.x - 16), std::min(420.0f, io.DisplaySize.y - 16)),
                           ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowBgAlpha(0.92f);
  if (!ImGui::Begin("Developer (F12)")) {
    // ImGui wants End after every Begin, even one that returned false; the tab bar and its items
    // are ended only when their Begin returned true.
    ImGui::End();
    return;
  }
  if (ImGui::BeginTabBar("tabs")) {
    struct Tab {
      const char* name;
      void (DevPanel::*build)();
    };
    static constexpr Tab kTabs[] = {
        {"Player", &DevPanel::PlayerTab},
        {"Levels", &DevPanel::LevelsTab},
        {"Clock", &DevPanel::ClockTab},
        {"Remote", &DevPanel::RemoteTab},
        {"Ads", &DevPanel::AdsTab},
        {"Performance", &DevPanel::PerformanceTab},
        {"Events", &DevPanel::EventsTab},
        {"Console", &DevPanel::ConsoleTab},
    };
    for (const Tab& tab : kTabs) {
      if (ImGui::BeginTabItem(tab.name)) {
        (this->*tab.build)();
        ImGui::EndTabItem();
      }
    }
    ImGui::EndTabBar();
  }
  if (!status_.empty()) {
    ImGui::Separator();
    ImGui::TextColored(statusOk_ ? ImVec4(0.6f, 0.9f, 0.6f, 1) : ImVec4(1, 0.55f, 0.45f, 1), "%s", status_.c_str());
  }
  ImGui::End();
}

}  // namespace plenora::devtools

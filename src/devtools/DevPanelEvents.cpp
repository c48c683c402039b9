// The Events tab: the buses' last events with a filter, and the tail of the analytics log.
#include <imgui.h>
#include <imgui_stdlib.h>

#include <fstream>

#include "devtools/DevPanel.h"
#include "engine/platform/storage/DataFolder.h"

namespace plenora::devtools {
namespace {

constexpr std::size_t kTailLines = 30;

std::vector<std::string> Tail(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(std::move(line));
    if (lines.size() > kTailLines) lines.erase(lines.begin());
  }
  return lines;
}

}  // namespace

void DevPanel::EventsTab() {
  ImGui::SetNextItemWidth(200);
  ImGui::InputTextWithHint("##filter", "filter by name or bus", &eventFilter_);
  const float half = ImGui::GetContentRegionAvail().y * 0.55f;
  if (ImGui::BeginChild("events", ImVec2(0, half), true)) {
    const auto& entries = events_.Entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      if (!eventFilter_.empty() && it->name.find(eventFilter_) == std::string::npos && it->bus != eventFilter_) continue;
      ImGui::Text("%8.2f  %-6s  %s", it->time, it->bus.c_str(), it->name.c_str());
    }
  }
  ImGui::EndChild();
  // The log grows on disk; reading its tail twice a second is plenty.
  if (framesSinceTail_-- <= 0) {
    analyticsTail_ = Tail(engine::DataFolder::PathOf("analytics.jsonl"));
    framesSinceTail_ = 30;
  }
  ImGui::TextUnformatted("analytics.jsonl (newest last):");
  if (ImGui::BeginChild("analytics", ImVec2(0, 0), true, ImGuiWindowFlags_HorizontalScrollbar)) {
    for (const std::string& line : analyticsTail_) ImGui::TextUnformatted(line.c_str());
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
  }
  ImGui::EndChild();
}

}  // namespace plenora::devtools

// The Levels tab: jump to a map level or a daily day, finish the open segment, the auto player.
#include <imgui.h>
#include <imgui_stdlib.h>

#include "devtools/DevPanel.h"
#include "engine/platform/Platform.h"
#include "frame/director/Director.h"
#include "progress/Inventory.h"
#include "puzzle/content/ContentManager.h"
#include "puzzle/content/LevelConfig.h"

namespace plenora::devtools {

void DevPanel::LevelsTab() {
  if (ImGui::Button("Complete segment")) Report(CompleteSegment());
  ImGui::SameLine();
  // A copy of the real state, read again each frame: if SetAutoPlayer refuses, the box falls back
  // by itself on the next frame.
  bool autoplay = IsAutoPlayerOn();
  if (ImGui::Checkbox("Auto player", &autoplay)) Report(SetAutoPlayer(autoplay));
  ImGui::SameLine();
  if (ImGui::Button("Map")) Report(EnterMap());

  ImGui::Separator();
  // The first ten characters are the date: "2027-01-05T10:00:00" gives "2027-01-05". An emptied
  // field gets the current day again.
  if (day_.empty()) day_ = engine::FormatLocalDateTime(engine::Platform::Clock().LocalNow()).substr(0, 10);
  ImGui::SetNextItemWidth(120);
  ImGui::InputText("##day", &day_);
  ImGui::SameLine();
  if (ImGui::Button("Play daily day")) {
    // The parser is given a full date and time, so midnight is added: "2027-01-05" becomes
    // "2027-01-05T00:00:00".
    const auto day = engine::ParseLocalDateTime(day_ + "T00:00:00");
    Report(day ? EnterDaily(day) : DevResult{false, "a day is YYYY-MM-DD"});
  }

  ImGui::Separator();
  ContentManager* content = Director::Content();
  const Inventory* inventory = Director::Inventory();
  // Only the list needs the content, so the controls above are drawn before it is loaded. A
  // missing inventory does not stop the list; no level is then marked done.
  if (!content) {
    ImGui::TextUnformatted("The levels are not loaded yet.");
    return;
  }
  ImGui::TextUnformatted("Map levels (double-click to play):");
  if (ImGui::BeginChild("levels", ImVec2(0, 0), true)) {
    for (int i = 0; i < content->LevelsCount(); ++i) {
      const LevelConfig* config = content->GetLevelConfig(i);
      if (!config) continue;
      const bool done = inventory && inventory->IsLevelComplete(config->id);
      const std::string label = std::to_string(i + 1) + ". " + config->id + (done ? "  (done)" : "");
      // With this flag Selectable also returns true on a single click, so the second test is what
      // keeps one click from starting the level.
      if (ImGui::Selectable(label.c_str(), false, ImGuiSelectableFlags_AllowDoubleClick) &&
          ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left))
        Report(EnterLevel(config->id));
    }
  }
  ImGui::EndChild();
}

}  // namespace plenora::devtools

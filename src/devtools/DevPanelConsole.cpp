// The Console tab: the history and one line for commands (help lists them).
#include <imgui.h>
#include <imgui_stdlib.h>

#include "devtools/DevPanel.h"

namespace plenora::devtools {

void DevPanel::ConsoleTab() {
  const float line = ImGui::GetFrameHeightWithSpacing();
  if (ImGui::BeginChild("history", ImVec2(0, -line), true)) {
    for (const std::string& entry : console_.History()) ImGui::TextUnformatted(entry.c_str());
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
  }
  ImGui::EndChild();
  ImGui::SetNextItemWidth(-1);
  if (ImGui::InputTextWithHint("##line", "a command; help lists them", &consoleLine_, ImGuiInputTextFlags_EnterReturnsTrue)) {
    console_.Execute(consoleLine_);
    consoleLine_.clear();
    ImGui::SetKeyboardFocusHere(-1);  // keep typing
  }
}

}  // namespace plenora::devtools

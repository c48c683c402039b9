// The Clock tab: the game clock every date reading goes through, set or shifted.
#include <imgui.h>
#include <imgui_stdlib.h>

#include "devtools/DevPanel.h"
#include "engine/platform/Platform.h"

namespace plenora::devtools {

void DevPanel::ClockTab() {
  // Read once for the whole tab, so a shift or a set made below shows in the text on the next
  // frame.
  const engine::DateTime now = engine::Platform::Clock().LocalNow();
  ImGui::Text("Game clock: %s", engine::FormatLocalDateTime(now).c_str());
  struct ShiftButton {
    const char* label;
    engine::DateTicks by;
  };
  const ShiftButton shifts[] = {{"-1 day", std::chrono::days(-1)}, {"-1 hour", std::chrono::hours(-1)},
                                {"+1 hour", std::chrono::hours(1)}, {"+1 day", std::chrono::days(1)}};
  for (const ShiftButton& s : shifts) {
    if (ImGui::Button(s.label)) Report(ShiftClock(s.by));
    ImGui::SameLine();
  }
  // The loop leaves SameLine pending after the last button too; without this the input field would
  // land on the buttons' row.
  ImGui::NewLine();
  // Filled only while empty, so the running clock does not overwrite what has been typed.
  if (now_.empty()) now_ = engine::FormatLocalDateTime(now);
  ImGui::SetNextItemWidth(200);
  const bool entered = ImGui::InputText("##now", &now_, ImGuiInputTextFlags_EnterReturnsTrue);
  ImGui::SameLine();
  // The button stands first in the condition so that it is drawn on the frame Enter is pressed as
  // well.
  if (ImGui::Button("Set") || entered) {
    const auto when = engine::ParseLocalDateTime(now_);
    Report(when ? SetNow(*when) : DevResult{false, "the clock takes YYYY-MM-DDTHH:MM:SS"});
  }
}

}  // namespace plenora::devtools

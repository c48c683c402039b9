// The Player tab: the save file's counters, completed levels and tutorials, and the style.
#include <imgui.h>
#include <imgui_stdlib.h>

#include "devtools/DevPanel.h"
#include "frame/director/Director.h"
#include "meta/ranks/UserRanksCollection.h"
#include "progress/Inventory.h"

namespace plenora::devtools {
namespace {

// An integer field that applies on Enter or on its step buttons.
bool Counter(const char* label, int current, int step, int& edited) {
  // Starts from the saved number on every frame, so the field follows changes made elsewhere. The
  // caller may use the result only when this returns true: with 100 gems and a step of 10, the
  // plus button gives 110, or 200 with Ctrl held, which picks the larger step.
  edited = current;
  return ImGui::InputInt(label, &edited, step, step * 10, ImGuiInputTextFlags_EnterReturnsTrue);
}

}  // namespace

void DevPanel::PlayerTab() {
  Inventory* inventory = Director::Inventory();
  if (!inventory) {
    ImGui::TextUnformatted("The save file is not loaded yet.");
    return;
  }
  // One variable serves all the counters, because each call overwrites it before it is read.
  int value = 0;
  ImGui::PushItemWidth(160);
  if (Counter("gems", inventory->Money(), 10, value)) Report(SetGems(value));
  if (Counter("hints", inventory->HintsCount(), 1, value)) Report(SetHints(value));
  if (Counter("keys", inventory->Keys(), 1, value)) Report(SetKeys(value));
  if (Counter("experience", inventory->UserExperience(), 10, value)) Report(SetExperience(value));
  const GlobalSettings* settings = Director::GlobalSettings();
  // Stays null when either the settings or their collection is missing, and the rank row is then
  // left out.
  if (const UserRanksCollection* ranks = settings ? settings->RanksCollection() : nullptr) {
    const int index = ranks->GetRankIndexByExperience(inventory->UserExperience());
    int rank = index;
    // The rank shown is worked out from the experience, not read from the save. Pressing Enter on
    // an unchanged number is ignored, so it does not call SetRank for the rank the player already
    // has.
    if (ImGui::InputInt("rank", &rank, 1, 1, ImGuiInputTextFlags_EnterReturnsTrue) && rank != index) Report(SetRank(rank));
    ImGui::SameLine();
    ImGui::TextDisabled("%s", ranks->GetRankByIndex(index).name.c_str());
  }
  // Takes the saved style only while the field is empty. After that the field keeps its own text,
  // even if the style changes elsewhere, and applies it on Enter.
  style_ = style_.empty() ? inventory->Style() : style_;
  if (ImGui::InputText("style", &style_, ImGuiInputTextFlags_EnterReturnsTrue)) Report(SetStyle(style_));
  ImGui::PopItemWidth();

  ImGui::Separator();
  ImGui::Text("Levels completed: %d (total completions %d)", inventory->CompletedLevelsCount(),
              inventory->TotalLevelsCompleteCount());
  ImGui::SetNextItemWidth(160);
  ImGui::InputText("##complete", &levelId_);
  ImGui::SameLine();
  if (ImGui::Button("Mark completed")) Report(CompleteLevel(levelId_));
  if (ImGui::TreeNode("completed", "Completed levels")) {
    std::string line;
    for (const std::string& id : inventory->CompletedLevels()) line += id + "  ";
    // The text goes through "%s" so that a percent sign in an id is not read as a format. The line
    // is empty only when no level is completed.
    ImGui::TextWrapped("%s", line.empty() ? "none" : line.c_str());
    ImGui::TreePop();
  }

  ImGui::Separator();
  std::string tutorials;
  // Built on every frame, so a tutorial marked or reset below shows up here without any refresh.
  for (const std::string& id : inventory->CompletedTutorials()) tutorials += id + "  ";
  ImGui::TextWrapped("Tutorials completed: %s", tutorials.empty() ? "none" : tutorials.c_str());
  ImGui::SetNextItemWidth(160);
  ImGui::InputText("##tutorial", &tutorial_);
  ImGui::SameLine();
  if (ImGui::Button("Mark tutorial done")) Report(CompleteTutorial(tutorial_));
  ImGui::SameLine();
  if (ImGui::Button("Reset tutorials")) Report(ResetTutorials());
}

}  // namespace plenora::devtools

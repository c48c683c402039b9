// The Remote values tab: every key the sources know, its value and the source that answers it
// (the first that knows it, as the facade asks them), and overrides for this run.
#include <imgui.h>
#include <imgui_stdlib.h>

#include <map>

#include "devtools/DevPanel.h"
#include "frame/services/IServiceContainer.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/IRemoteConfigService.h"
#include "services/remoteconfig/RemoteValueOverrides.h"

namespace plenora::devtools {

void DevPanel::RemoteTab() {
  ImGui::SetNextItemWidth(140);
  ImGui::InputTextWithHint("##key", "key", &remoteKey_);
  ImGui::SameLine();
  ImGui::SetNextItemWidth(140);
  ImGui::InputTextWithHint("##value", "value", &remoteValue_);
  ImGui::SameLine();
  if (ImGui::Button("Override")) Report(OverrideRemoteValue(remoteKey_, remoteValue_));
  ImGui::SameLine();
  // Clear uses the key alone; whatever stands in the value field is ignored and stays there.
  if (ImGui::Button("Clear")) Report(OverrideRemoteValue(remoteKey_, {}));
  ImGui::SetNextItemWidth(200);
  ImGui::InputTextWithHint("##remotefilter", "filter keys", &remoteFilter_);

  struct Answer {
    std::string value, source;
  };
  // Rebuilt on every frame, so new values and overrides show without a refresh; the map also sorts
  // the rows by key.
  std::map<std::string, Answer> answers;
  // Overrides go in first, and the services below use try_emplace, which never replaces an entry.
  // If a key is overridden with "0" and a service knows it as "1", the row reads "0" from
  // "override"; between two services the earlier one wins.
  for (const auto& [key, text] : RemoteValueOverrides::ForThisRun().Values()) answers[key] = {text, "override"};
  if (AppHost::State() != AppHostState::NotConfigured) {
    // Without a configured host or any list of services, the table still shows the overrides.
    if (const auto services = AppHost::ServiceContainer().GetServices<IRemoteConfigService>()) {
      for (IRemoteConfigService* service : *services)
        for (const auto& [key, value] : service->KnownValues()) answers.try_emplace(key, Answer{value, service->SourceName()});
    }
  }
  if (ImGui::BeginTable("remote", 3, ImGuiTableFlags_Borders | ImGuiTableFlags_ScrollY | ImGuiTableFlags_Resizable)) {
    ImGui::TableSetupColumn("key");
    ImGui::TableSetupColumn("value");
    ImGui::TableSetupColumn("source");
    ImGui::TableHeadersRow();
    for (const auto& [key, answer] : answers) {
      // The filter is a case-sensitive search within the key; values and sources are not searched.
      if (!remoteFilter_.empty() && key.find(remoteFilter_) == std::string::npos) continue;
      ImGui::TableNextRow();
      ImGui::TableNextColumn();
      // A click copies the row into the two fields at the top, ready to be changed and overridden.
      // They were drawn earlier in this frame, so the text appears on the next one.
      if (ImGui::Selectable(key.c_str())) {
        remoteKey_ = key;
        remoteValue_ = answer.value;
      }
      ImGui::TableNextColumn();
      ImGui::TextUnformatted(answer.value.c_str());
      ImGui::TableNextColumn();
      ImGui::TextUnformatted(answer.source.c_str());
    }
    ImGui::EndTable();
  }
}

}  // namespace plenora::devtools

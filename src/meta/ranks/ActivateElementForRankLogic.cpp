/*
 * Switches two opposite sets of nodes on or off once, when the component wakes; a later change of
 * the remote flag does not reach them.
 */
#include "meta/ranks/ActivateElementForRankLogic.h"

#include "engine/core/Node.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace plenora {

bool ActivateElementForRankLogic::IsRankShown() {
  bool shown = false;
  // An unconfigured host counts as off, without asking it for a config.
  if (AppHost::State() == AppHostState::NotConfigured) return shown;
  if (auto* remote = AppHost::RemoteConfig()) remote->TryGetValue("show_rank", shown);
  return shown;
}

void ActivateElementForRankLogic::Awake() {
  const bool shown = IsRankShown();
  for (auto* node : objectsWithRank) {
    if (node) node->SetActive(shown);
  }
  for (auto* node : objectsWithoutRank) {
    if (node) node->SetActive(!shown);
  }
}

}  // namespace plenora

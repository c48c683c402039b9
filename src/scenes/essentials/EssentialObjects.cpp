/*
 * Registers a recipe for one node that carries the application's service components, with the
 * exit, storage-notice and settings views as its children. Nothing is created until the template
 * is instantiated, so the view templates must be registered by then.
 */
#include "scenes/essentials/EssentialObjects.h"

#include "engine/core/Node.h"
#include "engine/core/Templates.h"
#include "game/startup/ApplicationStateTracker.h"
#include "game/startup/ExitDetector.h"
#include "meta/counters/CurrencyNotification.h"
#include "scenes/ui/UITemplates.h"
#include "services/audio/AudioMrg.h"
#include "services/channel/KivAdsManager.h"
#include "services/panels/ExitView.h"

namespace plenora::EssentialObjects {

void Register() {
  engine::Templates::Register(kAppServices, [](engine::Node& root) {
    root.SetName("AppServices");
    root.AddComponent<ApplicationStateTracker>();
    root.AddComponent<KivAdsManager>();
    root.AddComponent<AudioMrg>();
    root.AddComponent<CurrencyNotification>();  // new highest gem totals, across scene changes
    auto* detector = root.AddComponent<ExitDetector>();
    // If the exit template yields no node, the detector is left without a view and the rest is
    // still built.
    if (auto* exitNode = engine::Templates::Instantiate(ui_templates::kExitView, &root))
      detector->SetExitView(exitNode->GetComponentInChildren<ExitView>(true));
    engine::Templates::Instantiate(ui_templates::kStorageNotice, &root);
    engine::Templates::Instantiate(ui_templates::kSettingView, &root);
  });
}

}  // namespace plenora::EssentialObjects

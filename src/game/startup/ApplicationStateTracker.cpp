/*
 * Turns focus and minimise changes into open and close events, sending one only when the combined
 * paused state flips. Update does the comparing, and Report passes the name to whichever analytics
 * receivers exist.
 */
#include "game/startup/ApplicationStateTracker.h"

#include "engine/input/InputState.h"
#include "frame/services/IServiceContainer.h"
#include "services/analytics/GenericAnalyticsEvent.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/IAnalyticsEventBuilder.h"
#include "services/host/AppHost.h"
#include "services/publisher/PelluxAnalyticsService.h"

namespace plenora {

void ApplicationStateTracker::Awake() { Report("open_app"); }

void ApplicationStateTracker::Update(float) {
  const auto& input = engine::Input::Current();
  if (!input.FocusChanged() && !input.MinimisedChanged()) return;
  // Losing focus gives paused = true and one "close_app"; being minimised afterwards leaves it
  // true, so the check below sends nothing more.
  const bool paused = !input.IsFocused() || input.IsMinimised();
  if (paused == paused_) return;
  paused_ = paused;
  Report(paused ? "close_app" : "open_app");
}

void ApplicationStateTracker::Report(const char* eventName) {
  // Until the host is configured the event is dropped, not queued.
  if (AppHost::State() == AppHostState::NotConfigured) return;
  if (auto* analytics = AppHost::Analytics()) analytics->CreateEvent(eventName)->Send();
  if (auto* pellux = AppHost::ServiceContainer().GetService<PelluxAnalyticsService>())
    pellux->SendEvent(GenericAnalyticsEvent(eventName));
}

}  // namespace plenora

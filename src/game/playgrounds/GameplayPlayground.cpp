/*
 * Runs a level from finding its scene objects to its completion. LoadAdditionalObjects starts the
 * LoadObjects coroutine, which prepares the board, subscribes to the completion event, and only
 * then reports success and turns the state Active. The event leads to OnPuzzleComplete, which
 * opens the final screen or falls back to the map. Unloading ends the subscription, cancels the
 * level's token source and drops the borrowed scene pointers.
 */
#include "game/playgrounds/GameplayPlayground.h"

#include <exception>

#include "board/controller/PuzzleController.h"
#include "board/overlay/GameplayOverlay.h"
#include "engine/log/Log.h"
#include "engine/task/FireAndForget.h"
#include "frame/director/Director.h"
#include "frame/director/GlobalSettings.h"
#include "frame/events/EventBusExtension.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "frame/ui/UIManager.h"
#include "meta/complete/LevelCompletion.h"
#include "meta/complete/UILevelCompleteScreen.h"
#include "puzzle/model/PuzzleEvents.h"
#include "services/advertising/AdvertisingHelper.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/channel/KivAdsManager.h"

namespace plenora {
namespace {
// Returns a copy, or nullopt when the global settings, their playgrounds record or the named entry
// is absent.
std::optional<PlaygroundSettings> SettingsNamed(const char* name) {
  const auto* global = Director::GlobalSettings();
  const auto* settings = global && global->Playgrounds() ? global->Playgrounds()->GetSettings(name) : nullptr;
  if (settings) return *settings;
  return std::nullopt;
}
}  // namespace

GameplayPlayground::GameplayPlayground(plenora::LevelPreset levelPreset, plenora::LevelType levelType)
    : levelPreset_(std::move(levelPreset)), levelType_(levelType) {
  Settings(SettingsNamed("Gameplay"));
}

// The new state is stored before the callback runs, so a listener that reads State() sees it.
// Setting the current state again notifies nobody.
void GameplayPlayground::TryUpdateState(GameplayState next) {
  if (next == state_) return;
  state_ = next;
  if (OnStateChanged) OnStateChanged(state_);
}

void GameplayPlayground::LoadAdditionalObjects(Callback onLoaded) {
  // The coroutine outlives this call, so it is given shared ownership; without it the playground
  // could be destroyed while the puzzle is still loading.
  auto self = std::static_pointer_cast<GameplayPlayground>(shared_from_this());
  engine::FireAndForget(LoadObjects(std::move(self), std::move(onLoaded)), "gameplay objects");
}

engine::Task<void> GameplayPlayground::LoadObjects(std::shared_ptr<GameplayPlayground> self, Callback onLoaded) {
  self->puzzle_ = self->GetObject<PuzzleController>(false);
  self->overlay_ = self->GetObject<GameplayOverlay>(false);
  if (!self->puzzle_) {
    engine::Log::Error("[GameplayPlayground] the gameplay scene has no puzzle controller");
    onLoaded(false);
    co_return;
  }
  const LoadStatus status = co_await self->puzzle_->Initialize(self->levelPreset_);
  AnalyticsHelper::LogLevelStarted(self->levelPreset_.ID());
  if (status != LoadStatus::Succeeded) {
    onLoaded(false);
    co_return;
  }
  // The channel counts the day's level starts ("LevelStartToday", reported as "self_play").
  KivAdsManager::OnLevelStart();
  if (self->overlay_) self->overlay_->Initialize(self->levelPreset_);
  // The flag keeps a repeated load from subscribing twice, and tells UnsubscribeComplete whether
  // there is anything to remove.
  if (auto* bus = Director::EventBus(); bus && !self->subscribedComplete_) {
    EventBusExtension::SubscribeAssignable(*bus, self.get(), &GameplayPlayground::OnPuzzleComplete);
    self->subscribedComplete_ = true;
  }
  onLoaded(true);
  self->State(GameplayState::Active);
  AdvertisingHelper::TryShowBanner();
}

void GameplayPlayground::OnPuzzleComplete(const PuzzleCompleteEvent&) {
  if (completed_) return;  // a picture completes once, however often it is announced
  // Set before any other work, so an announcement arriving while this one is being handled already
  // returns above.
  completed_ = true;
  // First the completion, so that nothing that fails after it can lose it.
  const LevelCompletion completion = LevelCompletion::Record(levelPreset_.ID());
  UIManager* ui = Director::UI();
  auto* screen = ui ? ui->Screens().CreateScreen<UILevelCompleteScreen>() : nullptr;
  if (!screen) {
    engine::Log::Error("[GameplayPlayground] the level-complete screen could not be created for " + levelPreset_.ID() +
                       "; the completion is saved, back to the map");
    // The map is the last resort here, so a standard exception from it is logged and does not
    // leave the event handler.
    try {
      if (auto* playgrounds = Director::Playgrounds()) playgrounds->EnterCollection([](bool) {});
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("[GameplayPlayground] the map could not open either: ") + e.what());
    }
    return;
  }
  screen->Show(levelPreset_, levelType_, completion);
}

// Reached from both the unload and the destructor; clearing the flag makes the second call do
// nothing.
void GameplayPlayground::UnsubscribeComplete() {
  if (auto* bus = Director::EventBus(); bus && subscribedComplete_)
    EventBusExtension::UnsubscribeAssignable(*bus, this, &GameplayPlayground::OnPuzzleComplete);
  subscribedComplete_ = false;
}

GameplayPlayground::~GameplayPlayground() { UnsubscribeComplete(); }

void GameplayPlayground::UnloadAdditionalObjects(Callback onUnloaded) {
  UnsubscribeComplete();
  // Cancel comes before the reset so that tasks holding a token are told to stop before the source
  // is gone.
  if (cancellation_) {
    cancellation_->Cancel();
    cancellation_.reset();
  }
  puzzle_ = nullptr;
  overlay_ = nullptr;
  AdvertisingHelper::HideBanner();
  onUnloaded(true);
}

}  // namespace plenora

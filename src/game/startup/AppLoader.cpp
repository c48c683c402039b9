/*
 * Takes the game from the loading scene to its first playground. Awake configures the Director,
 * and the animation's call later starts Load, a coroutine whose steps build on the ones before
 * them. Trouble arrives by two routes: exceptions caught in Load, and a false entry result or
 * missing onboarding level in LoadInitialPlayground. Both end in ShowFailure, which records the
 * failure and schedules the quit.
 */
#include "game/startup/AppLoader.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/task/FireAndForget.h"
#include "engine/ui/Text.h"
#include "frame/director/Director.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "frame/services/IServiceContainer.h"
#include "progress/Inventory.h"
#include "puzzle/content/ContentManager.h"
#include "services/advertising/AdvertisingHelper.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/GenericAnalyticsEvent.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/IAnalyticsEventBuilder.h"
#include "services/audio/SoundsManager.h"
#include "services/audio/VibrationManager.h"
#include "services/host/AppHost.h"
#include "services/publisher/PelluxAnalyticsService.h"
#include "tutorials/TutorialController.h"

namespace plenora {

void AppLoader::Awake() {
  engine::Log::Info("Director.Configure(globalSettings)");
  Director::Configure(globalSettings_);
}

void AppLoader::Animator_OnReadyToLoadApp() {
  // The animation may call this more than once, for example when its clip loops; only the first
  // call starts the sequence.
  if (started_) return;
  started_ = true;
  StartTask([this]() { return Load(); }, "AppLoader.Load");
}

engine::Task<void> AppLoader::Load() {
  try {
    engine::Log::Info("000000");
    // Must finish before Director::Initialize, which dereferences the host's remote configuration.
    co_await AppHost::Initialize();
    engine::Log::Info("111111");
    AdvertisingHelper::HideBanner();
    Director::Initialize();
    CreateEssentialObjects();
    engine::Log::Info("2222222");
    // Dereferenced unchecked, so this relies on Awake having configured the Director with a save
    // file.
    auto& inventory = *Director::Inventory();
    Director::Sounds()->IsMusicEnabled(inventory.IsMusicEnabled());
    Director::Sounds()->IsSoundsEnabled(inventory.IsSoundsEnabled());
    VibrationManager::IsHapticEnabled(inventory.IsHapticEnabled());
    if (inventory.IsFirstLaunch()) HandleFirstLaunch();
    HandleStartupAnalytics();
    engine::Log::Info("ready LoadInitialPlayground");
    LoadInitialPlayground();
  } catch (const engine::OperationCanceled&) {
    // Caught ahead of the general handler so that a cancelled start shows no failure message and
    // sets no failed exit code.
    throw;
  } catch (const std::exception& e) {
    ShowFailure(e.what());
    throw;
  }
}

void AppLoader::CreateEssentialObjects() {
  // Built straight under the engine's kept root, which no scene change destroys.
  auto* kept = engine::Engine::Current()->KeptRoot();
  for (const auto& address : essentialTemplates_) engine::Templates::Instantiate(address, kept);
}

void AppLoader::HandleFirstLaunch() {
  // The install event goes to two independent receivers, and each is skipped when it is not
  // available.
  if (auto* analytics = AppHost::Analytics()) analytics->CreateEvent("app_install")->Send();
  if (auto* pellux = AppHost::ServiceContainer().GetService<PelluxAnalyticsService>())
    pellux->SendEvent(GenericAnalyticsEvent("app_install"));
  Director::Inventory()->TrackLaunch();
}

void AppLoader::HandleStartupAnalytics() {
  if (auto* analytics = AppHost::Analytics())
    analytics->SetUserProperty("levels_progression", AnalyticsValue(Director::Content()->LevelsProgression().name));
  AnalyticsHelper::LogTutorialStepComplete("tech_funnel", "start_loading");
}

void AppLoader::LoadInitialPlayground() {
  engine::Log::Info("LoadInitialPlayground");
  // Finds the scene that contains this component's node. This is done before another playground is
  // entered, and the result is captured by value for the unload in the callback below.
  engine::Scene loadingScene;
  for (const auto& scene : engine::Scenes::LoadedScenes())
    if (GetNode()->IsChildOf(scene.Root())) loadingScene = scene;
  Director::Sounds()->PlayMusic("background_music");

  // On failure the loading scene stays, and says so rather than animating forever.
  auto onEntered = [loadingScene, self = engine::Handle<AppLoader>(this)](bool success) {
    if (success) {
      engine::FireAndForget(engine::Scenes::UnloadSceneAsync(loadingScene), "unload the loading scene");
    } else if (auto* loader = self.Get()) {
      // Entering may finish after this component is gone, so the callback holds a handle and
      // checks it instead of using a raw pointer.
      loader->ShowFailure("the first screen of the game could not open");
    }
  };
  // The replacement entry receives the same callback, so it must report its result for the loading
  // scene to be unloaded or the failure shown. The onboarding check is skipped on this path.
  if (firstPlayground_) {
    firstPlayground_(onEntered);
    return;
  }
  auto* tutorial = Director::Tutorial();
  if (tutorial->IsOnboardingRequired()) {
    const LevelPreset* onboarding = tutorial->GetOnboardingLevelPreset();
    // EnterGameplay takes the preset by dereference, so a missing one has to end here as a failed
    // start.
    if (!onboarding) {
      ShowFailure("the onboarding level is missing from the content");
      return;
    }
    Director::Playgrounds()->EnterGameplay(*onboarding, LevelType::Tutorial, onEntered);
  } else {
    Director::Playgrounds()->EnterCollection(onEntered);
  }
}

// Does not throw, so callers must return or rethrow themselves. The label is optional, while the
// log entry and the quit do not depend on it.
void AppLoader::ShowFailure(const std::string& reason) {
  failed_ = true;
  engine::Log::Error("The game could not start: " + reason);
  // The player reads the game's language; the reason stays in the log for whoever looks.
  if (status_) status_->SetText("游戏无法启动，请重新打开游戏。");
  // The run has failed whatever happens next; the message stays up a few seconds, then the game ends.
  if (auto* engine = engine::Engine::Current()) engine->SetExitCode(1);
  StartTask([] { return QuitAfterMessage(); }, "quit after a failed start");
}

engine::Task<void> AppLoader::QuitAfterMessage() {
  // Unscaled time lets the 5 seconds run out even if the game's time scale is zero.
  co_await engine::Delay(kFailureMessageSeconds, engine::TimeKind::Unscaled);
  if (auto* engine = engine::Engine::Current()) engine->RequestQuit();
}

}  // namespace plenora

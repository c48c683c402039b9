/*
 * Builds a complete game environment in the constructor, lets a test drive it frame by frame, and
 * takes it apart in the destructor. The constructor installs platform services, then remote
 * values, then the engine and Director, and ends with the map entered. Waiting and clicking both
 * go through Step, so game time advances only when a test asks. Much of the state set here is
 * process-wide and reached through static calls, so two harnesses must not be alive at once; one
 * after another works, as the safe-area test does in its loop.
 */
#pragma once
// The level map on the headless backend: the shipped assets and templates, a progression of the
// test's own, a fresh save, and the Director initialized as the game does it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/RecordingAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEventSystem.h"
#include "frame/director/Director.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "game/playgrounds/CollectionPlayground.h"
#include "game/startup/GlobalSettingsAsset.h"
#include "meta/collection/CollectionController.h"
#include "meta/collection/CollectionTutorialView.h"
#include "meta/collection/LevelButton.h"
#include "meta/collection/UIBottomOverlayScreen.h"
#include "progress/Inventory.h"
#include "puzzle/content/LevelConfig.h"
#include "scenes/collection/CollectionScene.h"
#include "scenes/complete/LevelCompleteTemplate.h"
#include "scenes/gameplay/GameplayScene.h"
#include "scenes/screens/ScreensTemplates.h"
#include "scenes/ui/UITemplates.h"
#include "services/channel/ChannelSdk.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "support/JsonRemoteConfig.h"
#include "support/TempDataFolder.h"

namespace plenora::testing {

// A block of the progression: its name, the completions it needs and its levels ("id" or
// "id:Rewarded").
struct BlockSpec {
  std::string name;
  int required;
  std::vector<std::string> levels;
};

inline nlohmann::json Progression(const std::vector<BlockSpec>& blocks) {
  nlohmann::json json{{"name", "test"}, {"blocks", nlohmann::json::array()}};
  for (const auto& block : blocks) {
    nlohmann::json levels = nlohmann::json::array();
    for (const auto& level : block.levels) {
      // Without a colon, find gives npos and substr(0, npos) keeps the whole text: "heart" becomes
      // id "heart" with type "Default", while "heart:Rewarded" splits into "heart" and "Rewarded".
      const auto colon = level.find(':');
      levels.push_back({{"id", level.substr(0, colon)},
                        {"type", colon == std::string::npos ? "Default" : level.substr(colon + 1)}});
    }
    json["blocks"].push_back({{"name", block.name}, {"completeLevelsRequired", block.required}, {"levels", levels}});
  }
  return json;
}

class MapHarness {
 public:
  // `prepare` runs on the fresh save before the map opens; `screen` is the headless screen.
  explicit MapHarness(const std::vector<BlockSpec>& blocks, const std::function<void(Inventory&)>& prepare = {},
                      nlohmann::json remote = {}, bool mapTutorialDone = true, engine::HeadlessOptions screen = {})
      : folder("plenora-map") {
    engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(std::string(PLENORA_SOURCE_DIR) + "/assets"));
    engine::Platform::UseStore(std::make_shared<engine::MemoryKeyValueStore>());
    engine::Platform::UseAudio(std::make_shared<engine::RecordingAudio>());
    engine::Platform::UseHaptics(std::make_shared<engine::RecordingHaptics>());
    ChannelSdk::UseSettings({});
    // An omitted `remote` arrives as JSON null and becomes an empty object. The progression built
    // from `blocks` then replaces one the caller may have put there, while the challenge threshold
    // of 100 only fills in for a missing key.
    if (remote.is_null()) remote = nlohmann::json::object();
    remote["levels_progression"] = Progression(blocks);
    if (!remote.contains("completed_levels_count_to_unlock_challenge"))
      remote["completed_levels_count_to_unlock_challenge"] = 100;
    // The remote config is handed over between Reset and Configure, so the host is configured with
    // this test's values and not those of an earlier harness.
    AppHost::Reset();
    AppHost::SetRemoteConfig(std::make_shared<JsonRemoteConfig>(remote));
    AppHost::Configure();
    engine::Input::Write().SetMousePresent(true);
    engineLoop = std::make_unique<engine::Engine>();
    backend = std::make_unique<engine::HeadlessBackend>(screen);
    backend->Attach(*engineLoop);
    engine::UiEventSystem::Reset();
    // Drops a Director left from before. The inventory is used right after Configure, but
    // Initialize waits until the save is prepared and the templates and scenes are registered.
    Director::Destroy();
    Director::Configure(GlobalSettingsAsset::Load());
    Director::Inventory()->CompleteTutorial("onboarding");
    if (mapTutorialDone) Director::Inventory()->CompleteTutorial("collection");
    // Runs after the tutorial marks, so a test's own changes to the save have the last word.
    if (prepare) prepare(*Director::Inventory());
    ui_templates::RegisterUITemplates();
    screens_templates::RegisterScreensTemplates();
    complete_templates::Register();
    GameplayScene::Register();
    CollectionScene::Register();
    Director::Initialize();
    // These three are statics that outlive a harness; a value left by an earlier test would
    // otherwise carry over into this map.
    LevelButton::isLevelTransitionAvailable() = true;
    CollectionController::scrollPosition() = 1.0f;
    UIBottomOverlayScreen::isCollection() = true;
    EnterCollection();
  }
  ~MapHarness() {
    // The backend goes before the engine it was attached to. `folder` is a member, so it outlasts
    // this whole body.
    backend.reset();
    engineLoop.reset();
    Director::Destroy();
    AppHost::Reset();
    engine::Platform::Reset();
    ChannelSdk::UseSettings({});
  }

  void Step(int frames) { backend->Run(*engineLoop, frames); }
  template <class F>
  bool StepUntil(F done, int limit = 600) {
    // The condition is tested before each frame, so one that already holds costs no frames. It is
    // asked again for the result, so it must give the same answer when called twice.
    for (int i = 0; i < limit && !done(); ++i) Step(1);
    return done();
  }
  // Entering finishes through a callback, so frames are run until it reports success, up to
  // StepUntil's limit. The extra three frames let the map settle before a test looks at it.
  void EnterCollection() {
    bool entered = false;
    Director::Playgrounds()->EnterCollection([&](bool ok) { entered = ok; });
    StepUntil([&] { return entered; });
    Step(3);
  }

  // Null while another playground is current, which lets a test wait for the return to the map.
  CollectionController* Map() const {
    auto* playground = Director::Playgrounds()->GetCurrentPlayground<CollectionPlayground>();
    return playground ? playground->Collection() : nullptr;
  }
  engine::Node* SceneRoot() const { return engine::Scenes::Find("Collection").Root(); }
  // The shown button of that level on the map (not the tutorial pointer's copy).
  LevelButton* ButtonOf(const std::string& id) const {
    engine::Node* root = SceneRoot();
    if (!root) return nullptr;
    for (LevelButton* button : root->GetComponentsInChildren<LevelButton>(true)) {
      if (button->Config() && button->Config()->id == id && button->IsUsing() &&
          !button->GetNode()->GetComponentInParent<CollectionTutorialView>())
        return button;
    }
    return nullptr;
  }
  // Where a node's centre shows on the screen, in pixels.
  static engine::Vec2 ScreenOf(engine::Node& node) {
    // The node must sit under a canvas, since the result is used without a null check.
    auto* canvas = node.GetComponentInParent<engine::Canvas>()->RootCanvas();
    const auto& t = node.Transform();
    return canvas->WorldToScreen(t.TransformPoint(t.GetRect().Center()));
  }
  void Click(engine::Vec2 at) {
    // Scripted for the frame after those already stepped, so the first of the three steps below
    // plays it.
    backend->Script().Click(backend->FramesStepped() + 1, engine::MouseButton::Left, at);
    Step(3);
  }
  void Tap(engine::Node& node) { Click(ScreenOf(node)); }

  TempDataFolder folder;
  std::unique_ptr<engine::Engine> engineLoop;
  std::unique_ptr<engine::HeadlessBackend> backend;
};

}  // namespace plenora::testing

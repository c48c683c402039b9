#pragma once
// A level of the test fixtures entered through the playgrounds, as the game enters it, with the
// tutorial controller listening: a save with the given completions and tutorials, remote values
// from JSON, a progression whose first block the level may lie beyond, and the analytics log in
// the data folder to read the funnel from.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "board/input/PuzzleInput.h"
#include "board/view/PuzzleView.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Engine.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/platform/storage/MemoryKeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "frame/director/Director.h"
#include "frame/director/GlobalSettings.h"
#include "services/host/AppHost.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "frame/playgrounds/PlaygroundsSettings.h"
#include "frame/playgrounds/Playground.h"
#include "engine/core/Scenes.h"
#include "frame/services/IServiceContainer.h"
#include "progress/Inventory.h"
#include "puzzle/content/ContentSettings.h"
#include "puzzle/content/LevelType.h"
#include "board/controller/PuzzleController.h"
#include "puzzle/model/Puzzle.h"
#include "puzzle/model/PuzzleVertex.h"
#include "scenes/gameplay/GameplayScene.h"
#include "scenes/tutorials/TutorialTemplates.h"
#include "services/analytics/AnalyticsLog.h"
#include "support/JsonRemoteConfig.h"
#include "tutorials/TutorialController.h"

namespace plenora::testing {

struct TutorialSetup {
  std::string level = "square";
  nlohmann::json remote = nlohmann::json::object();
  std::vector<std::string> tutorials = {"onboarding"};
  int completedLevels = 1;
  // Completions of an already completed level: they count in the total only.
  int replays = 0;
  // The level's place: in the first block of three levels, or the first of the second block.
  bool pastFirstBlock = false;
  // The level is also the content's first tutorial level (the onboarding level).
  bool onboardingLevel = false;
  // Where the level's files are: the fixtures here, or the game's own assets.
  std::filesystem::path assets = std::filesystem::path(PLENORA_SOURCE_DIR) / "tests/tutorials/fixtures";
};

class TutorialHarness {
 public:
  explicit TutorialHarness(TutorialSetup setup = {}) : setup(setup) {
    folder = std::filesystem::temp_directory_path() / ("plenora-tutorial-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    engine::DataFolder::Use(folder);
    engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(setup.assets));
    engine::Platform::UseStore(std::make_shared<engine::MemoryKeyValueStore>());
    engine::Platform::UseHaptics(std::make_shared<engine::RecordingHaptics>());
    engine::Platform::UseAudio(std::make_shared<engine::RecordingAudio>());
    engine::Input::Write().SetMousePresent(false);

    nlohmann::json remote = setup.remote;
    nlohmann::json first = nlohmann::json::array();
    for (const char* id : {"one", "two", "three"}) first.push_back({{"id", id}, {"type", "Default"}});
    nlohmann::json second = nlohmann::json::array({{{"id", "four"}, {"type", "Default"}}});
    (setup.pastFirstBlock ? second : first)[0] = {{"id", setup.level}, {"type", "Default"}};
    remote["levels_progression"] = {{"name", "test"},
                                    {"blocks", {{{"name", "1"}, {"levels", first}}, {{"name", "2"}, {"levels", second}}}}};
    AppHost::Reset();
    AppHost::SetRemoteConfig(std::make_shared<JsonRemoteConfig>(remote));
    AppHost::Configure();

    GlobalSettings settings;
    settings.playgroundsSettings = std::make_shared<PlaygroundsSettings>();
    settings.playgroundsSettings->availablePlaygrounds = {{"Gameplay", std::string(GameplayScene::kAddress)},
                                                          {"Elsewhere", "Elsewhere"}};
    settings.contentSettings = std::make_shared<ContentSettings>();
    settings.contentSettings->tutorialGameplayMessageTemplate = tutorial_templates::kMessage;
    settings.contentSettings->tutorialHandTemplate = tutorial_templates::kHand;
    settings.contentSettings->hardTutorialBackground = tutorial_templates::kHardBackground;
    preset.id = setup.level;
    preset.puzzleReference = "levels/" + setup.level + "/preset.json";
    preset.hintText = "a hint for " + setup.level;
    if (setup.onboardingLevel) settings.contentSettings->tutorialLevels = {preset};
    Director::Configure(settings);
    Director::Initialize();
    auto& inventory = *Director::Inventory();
    for (const auto& id : setup.tutorials) inventory.CompleteTutorial(id);
    for (int i = 0; i < setup.completedLevels; ++i) inventory.CompleteLevel("done-" + std::to_string(i), false);
    for (int i = 0; i < setup.replays; ++i) inventory.CompleteLevel("done-0", false);
    inventory.Save();

    engineLoop = std::make_unique<engine::Engine>();
    backend = std::make_unique<engine::HeadlessBackend>();
    backend->Attach(*engineLoop);
    GameplayScene::Register();
    engine::Scenes::Register("Elsewhere", [](engine::Node&) {});
    bool entered = false;
    Director::Playgrounds()->EnterGameplay(preset, setup.onboardingLevel ? LevelType::Tutorial : LevelType::Default,
                                           [&](bool ok) { entered = ok; });
    StepUntil([&] { return entered; });
    controller = Director::Container()->GetService<PuzzleController>();
    StepUntil([&] { return controller && View() && !View()->IsAnimating(); });
    Step(30);
  }
  ~TutorialHarness() {
    backend.reset();
    engineLoop.reset();
    Director::Destroy();
    AppHost::Reset();
    engine::Platform::Reset();
    engine::DataFolder::Use({});
    std::filesystem::remove_all(folder);
  }

  // Leaves the level for another screen, then starts it afresh, as a replay from the map would.
  void Restart() {
    bool left = false;
    Director::Playgrounds()->EnterPlayground(std::make_shared<SimplePlayground>(PlaygroundSettings{"Elsewhere", "Elsewhere"}),
                                             [&](bool ok) { left = ok; });
    StepUntil([&] { return left; });
    bool entered = false;
    Director::Playgrounds()->EnterGameplay(preset, LevelType::Default, [&](bool ok) { entered = ok; });
    StepUntil([&] { return entered; });
    controller = Director::Container()->GetService<PuzzleController>();
    StepUntil([&] { return controller && View() && !View()->IsAnimating(); });
    Step(30);
  }

  void Step(int frames) { backend->Run(*engineLoop, frames); }
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  template <class F>
  void StepUntil(F done, int limit = 900) {
    for (int i = 0; i < limit && !done(); ++i) backend->Run(*engineLoop, 1);
  }
  int NextFrame() const { return backend->FramesStepped() + 1; }
  engine::InputScript& Script() { return backend->Script(); }

  TutorialController& Tutorial() { return *Director::Tutorial(); }
  TutorialSteps& Steps() { return Tutorial().Steps(); }
  Inventory& Save() { return *Director::Inventory(); }
  PuzzleView* View() { return controller->View(); }
  PuzzleInput* Input() { return Director::Container()->GetService<PuzzleInput>(); }
  Puzzle& Model() { return *controller->Data(); }
  template <class T>
  T* Service() {
    return Director::Container()->GetService<T>();
  }
  // Where the centre of `node` shows on the screen, in pixels.
  engine::Vec2 ScreenOf(const engine::Node& node) {
    auto* canvas = node.GetComponentInParent<engine::Canvas>()->RootCanvas();
    const auto& t = node.Transform();
    return canvas->WorldToScreen(t.TransformPoint(t.GetRect().Center()));
  }
  void Tap(engine::Vec2 at) {
    const int frame = NextFrame();
    Script().TouchDown(frame, 0, at).TouchUp(frame + 2, 0, at);
    Step(4);
  }
  // A line through the controller, as the player's drag ends in one; let the board settle.
  bool Line(int a, int b) {
    const bool added = controller->TryAddConnection(a, b);
    Step(2);
    return added;
  }
  // Every missing line of the open segments, vertex by vertex, until the picture is complete.
  void Solve() {
    for (int guard = 0; guard < 64 && controller->Data() && !Model().IsComplete(); ++guard) {
      for (PuzzleVertex& vertex : Model().Vertices()) {
        for (const auto& segment : vertex.RequiredConnections())
          for (int n : segment.list)
            if (vertex.ContainsRequiredAvailableConnection(n) && !vertex.ContainsActiveConnection(n)) Line(vertex.Index(), n);
      }
      Settle();
    }
  }
  void Settle() {
    StepUntil([&] { return !View()->IsAnimating(); });
    Step(40);
  }

  // The "tech_funnel" steps in the analytics log, in order.
  std::vector<std::string> Funnel() const {
    std::vector<std::string> steps;
    std::ifstream in(folder / AnalyticsLog::FileName);
    for (std::string text; std::getline(in, text);) {
      const auto line = nlohmann::json::parse(text, nullptr, false);
      if (line.is_object() && line.value("road", "") == "facade" && line.value("name", "") == "tutorial")
        steps.push_back(line["params"].value("step", ""));
    }
    return steps;
  }

  TutorialSetup setup;
  LevelPreset preset;
  std::filesystem::path folder;
  std::unique_ptr<engine::Engine> engineLoop;
  std::unique_ptr<engine::HeadlessBackend> backend;
  PuzzleController* controller = nullptr;
};

}  // namespace plenora::testing

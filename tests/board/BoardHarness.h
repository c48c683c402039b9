#pragma once
// The gameplay scene on the headless backend with a small level of the test fixtures loaded:
// a temporary data folder, recording haptics and audio, scripted mouse and touches.
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "board/controller/PuzzleController.h"
#include "board/elements/PuzzleVertexView.h"
#include "board/input/PuzzleInput.h"
#include "board/view/PuzzleView.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/platform/storage/MemoryKeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "frame/director/Director.h"
#include "frame/director/GlobalSettings.h"
#include "frame/services/IServiceContainer.h"
#include "progress/Inventory.h"
#include "puzzle/model/Puzzle.h"
#include "scenes/gameplay/GameplayScene.h"

namespace plenora::testing {

class BoardHarness {
 public:
  // `freshSave` false starts on the save an earlier harness of the level left (see keepSave).
  explicit BoardHarness(std::string level = "square", bool onboardingDone = true,
                        std::filesystem::path assets = std::filesystem::path(PLENORA_SOURCE_DIR) / "tests/board/fixtures",
                        bool freshSave = true) {
    folder = std::filesystem::temp_directory_path() / ("plenora-board-" + std::to_string(::getpid()) + "-" + level);
    if (freshSave) std::filesystem::remove_all(folder);
    engine::DataFolder::Use(folder);
    engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(assets));
    engine::Platform::UseStore(std::make_shared<engine::MemoryKeyValueStore>());
    haptics = std::make_shared<engine::RecordingHaptics>();
    audio = std::make_shared<engine::RecordingAudio>();
    engine::Platform::UseHaptics(haptics);
    engine::Platform::UseAudio(audio);
    Director::Configure(GlobalSettings{});
    // The input state outlives a test: start every run as a touch screen.
    engine::Input::Write().SetMousePresent(false);
    if (onboardingDone) Director::Inventory()->CompleteTutorial("onboarding");
    engineLoop = std::make_unique<engine::Engine>();
    backend = std::make_unique<engine::HeadlessBackend>();
    backend->Attach(*engineLoop);
    GameplayScene::Register();
    auto load = engine::Scenes::LoadSceneAsync(std::string(GameplayScene::kAddress), true);
    StepUntil([&] { return load.IsCompleted(); });
    scene = load.Result();
    controller = scene.Root()->GetComponentInChildren<PuzzleController>();
    LevelPreset preset;
    preset.id = level;
    preset.puzzleReference = "levels/" + level + "/preset.json";
    auto init = controller->Initialize(preset);
    StepUntil([&] { return init.IsCompleted(); });
    status = init.Result();
    StepUntil([&] { return !View()->IsAnimating(); });
    Step(2);
  }
  ~BoardHarness() {
    backend.reset();
    engineLoop.reset();
    Director::Destroy();
    engine::Platform::Reset();
    engine::DataFolder::Use({});
    if (!keepSave) std::filesystem::remove_all(folder);
  }

  void Step(int frames) { backend->Run(*engineLoop, frames); }
  // Checks `done` before each frame, so a condition that already holds runs none. Giving up after
  // `limit` frames is silent, and the caller has to check the result.
  template <class F>
  void StepUntil(F done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) backend->Run(*engineLoop, 1);
  }
  // Script entries are placed by frame number. After 40 steps this gives 41, the first frame that
  // has not run yet.
  int NextFrame() const { return backend->FramesStepped() + 1; }
  engine::InputScript& Script() { return backend->Script(); }

  PuzzleView* View() { return controller->View(); }
  PuzzleInput* Input() { return Director::Container()->GetService<PuzzleInput>(); }
  Puzzle& Model() { return *controller->Data(); }
  // Where vertex `index` shows on the screen, in pixels.
  engine::Vec2 ScreenOf(int index) {
    auto* v = View()->Vertices().at(index);
    auto* canvas = View()->GetNode()->GetComponentInParent<engine::Canvas>()->RootCanvas();
    return canvas->WorldToScreen(View()->WorldPosition(*v));
  }
  // A mouse drag from vertex a to vertex b, played to its end.
  void Drag(int a, int b) { DragTo(a, ScreenOf(b)); }
  void DragTo(int a, engine::Vec2 to) {
    const int frame = NextFrame();
    Script().MouseDrag(frame, engine::MouseButton::Left, ScreenOf(a), to, 8);
    Step(11);
  }
  void Click(engine::Vec2 at) {
    Script().Click(NextFrame(), engine::MouseButton::Left, at);
    Step(3);
  }

  std::filesystem::path folder;
  bool keepSave = false;  // leave the data folder for the next harness, as a restart would
  std::shared_ptr<engine::RecordingHaptics> haptics;
  std::shared_ptr<engine::RecordingAudio> audio;
  std::unique_ptr<engine::Engine> engineLoop;
  std::unique_ptr<engine::HeadlessBackend> backend;
  engine::Scene scene;
  PuzzleController* controller = nullptr;
  // The constructor asserts nothing, so a test that depends on a loaded level checks this first.
  LoadStatus status = LoadStatus::Failed;
};

}  // namespace plenora::testing

/*
 * Plays the whole game in a child process on a prepared save and drives the collection map from a
 * probe that runs once per frame. The probe finds a level button, turns its centre into a screen
 * point and scripts a tap a few frames ahead. Variables changed in the child do not reach the
 * test, so results come back through the exit code, the notes file, the log and the analytics
 * file.
 */
#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>
#include <functional>

#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "frame/director/Director.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "frame/ui/UIManager.h"
#include "game/playgrounds/CollectionPlayground.h"
#include "meta/collection/CollectionController.h"
#include "meta/collection/LevelButton.h"
#include "meta/collection/UICompleteToUnlockScreen.h"
#include "progress/Inventory.h"
#include "puzzle/content/LevelConfig.h"
#include "support/GameProcess.h"

using namespace plenora;
namespace fs = std::filesystem;

namespace {

// What a run inside the child saw, written to a file the test reads.
using Probe = std::function<void(engine::HeadlessBackend&, std::ofstream& notes)>;

// Runs the probe after every frame's updates, from a node that no scene change destroys.
struct ProbeRunner : engine::Component {
  // The backend and the notes stream are borrowed from RunGame and must outlive this component;
  // both are dereferenced without a check.
  Probe probe;
  engine::HeadlessBackend* backend = nullptr;
  std::ofstream* notes = nullptr;
  void LateUpdate(float) override { probe(*backend, *notes); }
};

// The whole game in a process of its own, on a save whose onboarding is done and whose first
// `completed` levels of the progression are finished. `probe` runs after every frame.
int RunGame(Options options, int completed, const fs::path& notes, const Probe& probe) {
  return plenora::testing::InChildProcess([&] {
    // Has to come before the inventory is loaded, so that the save lands in the run's own folder,
    // and before options is moved into the app.
    engine::DataFolder::Use(options.dataDir);
    {
      auto inventory = Inventory::Load();
      inventory->CompleteTutorial("onboarding");
      // `completed` may be 0 to 8, the length of this list.
      const char* ids[] = {"crystal", "heart", "fish", "apple", "house", "sailboat", "mushroom", "icecream"};
      // The flag is true for the last finished level alone: with `completed` 2, crystal gets false
      // and heart gets true.
      for (int i = 0; i < completed; ++i) inventory->CompleteLevel(ids[i], i + 1 == completed);
      inventory->Save();
    }
    // Declared before the app, so it is destroyed after it and the runner's pointer stays valid
    // throughout.
    std::ofstream out(notes);
    GameApp app(std::move(options));
    app.SetOnStarted([&](engine::Backend& backend, engine::Engine& engine) {
      auto* runner = engine.KeptRoot()->CreateChild("Probe")->AddComponent<ProbeRunner>();
      runner->probe = probe;
      // The cast gives null for another backend, so a probed run has to be headless.
      runner->backend = dynamic_cast<engine::HeadlessBackend*>(&backend);
      runner->notes = &out;
    });
    const int code = app.Run();
    // Puts the notes on disk before the child ends, however its process then exits.
    out.flush();
    return code;
  });
}

using plenora::testing::ReadFile;

// Null until the collection is the current playground; probes take that as "not on the map yet"
// and try again next frame.
CollectionController* Map() {
  auto* playgrounds = Director::Playgrounds();
  auto* collection = playgrounds ? playgrounds->GetCurrentPlayground<CollectionPlayground>() : nullptr;
  return collection ? collection->Collection() : nullptr;
}

// Looks the button up afresh on each call and skips those without a config or not in use. Null
// means the level has no live button at the moment, so the caller waits.
LevelButton* ButtonOf(const std::string& id) {
  engine::Scene scene = engine::Scenes::Find("Collection");
  if (!scene) return nullptr;
  for (LevelButton* button : scene.Root()->GetComponentsInChildren<LevelButton>())
    if (button->Config() && button->Config()->id == id && button->IsUsing()) return button;
  return nullptr;
}

// Goes from the middle of the node's own rectangle to world space and then through the root canvas
// to the screen. The node must sit under a canvas.
engine::Vec2 ScreenOf(engine::Node& node) {
  auto* canvas = node.GetComponentInParent<engine::Canvas>()->RootCanvas();
  const auto& t = node.Transform();
  return canvas->WorldToScreen(t.TransformPoint(t.GetRect().Center()));
}

class CollectionRun : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("plenora-e2e-map-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    options = plenora::testing::HeadlessRun(folder);
    // Ends the run even if a probe never finds its button; the notes then lack their line and the
    // test fails.
    options.frames = 240;
  }
  // A failed run keeps its folder, so its notes, log and screenshot can be looked at.
  void TearDown() override { if (!HasFailure()) fs::remove_all(folder); }

  fs::path folder;
  Options options;
};

}  // namespace

TEST_F(CollectionRun, WithOnboardingDoneTheGameStartsOnTheMapAndATapEntersALevel) {
  options.screenshot = (folder / "map.png").string();
  bool tapped = false;
  ASSERT_EQ(RunGame(options, 2, folder / "notes.txt",
                    [&](engine::HeadlessBackend& backend, std::ofstream& notes) {
                      if (tapped || !Map() || backend.FramesStepped() < 60) return;
                      LevelButton* heart = ButtonOf("heart");
                      if (!heart) return;
                      notes << "map " << Map()->blocksViews.size() << "\n";
                      // The current frame's updates have already run, so the tap is booked for a
                      // later one: seen at frame 60, it lands at 62.
                      backend.Script().Tap(backend.FramesStepped() + 2, 0, ScreenOf(*heart->GetNode()));
                      tapped = true;
                    }),
            0);
  EXPECT_NE(ReadFile(folder / "notes.txt").find("map "), std::string::npos);
  const std::string log = ReadFile(folder / "log.txt");
  EXPECT_NE(log.find("CompletedLevelsCount2"), std::string::npos) << log;
  const std::string analytics = ReadFile(folder / "data" / "analytics.jsonl");
  EXPECT_NE(analytics.find(R"("name":"tap_game")"), std::string::npos) << analytics;
  EXPECT_NE(analytics.find(R"("level_id":"heart")"), std::string::npos) << analytics;
  EXPECT_NE(analytics.find(R"("name":"start_game")"), std::string::npos) << analytics;
}

TEST_F(CollectionRun, ALockedBlocksButtonOpensTheNotice) {
  bool tapped = false;
  bool noted = false;
  int framesOnMap = 0;
  ASSERT_EQ(RunGame(options, 0, folder / "notes.txt",
                    [&](engine::HeadlessBackend& backend, std::ofstream& notes) {
                      CollectionController* map = Map();
                      // The counter advances only while the map exists, so this skips the first 19
                      // map frames, not the first 19 of the run.
                      if (!map || ++framesOnMap < 20) return;  // the map has settled at its start
                      if (!tapped) {
                        map->scroll->ScrollToItem(1);  // the second block, which needs 8 pictures
                        LevelButton* sunset = ButtonOf("sunset");
                        // The tap point is worked out now but used three frames later; on a list
                        // still moving, the button would have slid away from it.
                        if (!sunset || map->scroll->Velocity() != 0) return;
                        backend.Script().Tap(backend.FramesStepped() + 3, 0,
                                               ScreenOf(*sunset->GetNode()));
                        tapped = true;
                        return;
                      }
                      // The probe keeps running while the notice is open. Without this flag the
                      // text would be written once a frame and the exact comparison below would
                      // fail.
                      if (noted) return;
                      for (UIScreen* screen : Director::UI()->Screens().Stack()) {
                        if (auto* notice = dynamic_cast<UICompleteToUnlockScreen*>(screen)) {
                          notes << notice->label->GetText() << "\n";
                          noted = true;
                        }
                      }
                    }),
            0);
  // No level is finished, so all 8 pictures are still to do and the text says 8. An empty file
  // means the notice never opened.
  EXPECT_EQ(ReadFile(folder / "notes.txt"), "再完成 8 个作品才能解锁\n");
}

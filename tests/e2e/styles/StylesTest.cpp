/*
 * Runs the whole game headless in a child process and checks which palette the map is drawn with.
 * RunGame prepares a save, starts the game and attaches a probe, which looks up live nodes frame
 * by frame, scripts taps and writes words to a notes file. The probe runs in the child, so its
 * findings come back through that file and the save folder. The test reads them after RunGame has
 * answered 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/director/Director.h"
#include "frame/ui/UIManager.h"
#include "progress/Inventory.h"
#include "scenes/ui/Palette.h"
#include "services/settings/SettingsToggle.h"
#include "services/settings/UISettingsScreen.h"
#include "support/GameProcess.h"

using namespace plenora;
namespace fs = std::filesystem;

namespace {

using Probe = std::function<void(engine::HeadlessBackend&, std::ofstream& notes)>;

// LateUpdate dereferences both pointers unchecked, so they must be set before the first frame
// reaches this component. Neither is owned here: the stream is a local of RunGame that outlives
// the app.
struct ProbeRunner : engine::Component {
  Probe probe;
  engine::HeadlessBackend* backend = nullptr;
  std::ofstream* notes = nullptr;
  void LateUpdate(float) override { probe(*backend, *notes); }
};

// The whole game in a process of its own, on a save whose onboarding is done and whose style
// is `style`; `probe` runs after every frame.
int RunGame(Options options, const std::string& style, const fs::path& notes, const Probe& probe) {
  return plenora::testing::InChildProcess([&] {
    engine::DataFolder::Use(options.dataDir);
    {
      // The inventory goes out of scope before GameApp is built, so the game starts from what Save
      // left in the data folder, not from this object.
      auto inventory = Inventory::Load();
      inventory->CompleteTutorial("onboarding");
      inventory->CompleteLevel("crystal", true);
      inventory->Style(style);
      inventory->Save();
    }
    // Declared before the app, and so destroyed after it, because the runner inside the app keeps
    // its address.
    std::ofstream out(notes);
    GameApp app(std::move(options));
    app.SetOnStarted([&](engine::Backend& backend, engine::Engine& engine) {
      auto* runner = engine.KeptRoot()->CreateChild("Probe")->AddComponent<ProbeRunner>();
      runner->probe = probe;
      runner->backend = dynamic_cast<engine::HeadlessBackend*>(&backend);
      runner->notes = &out;
    });
    const int code = app.Run();
    out.flush();
    return code;
  });
}

// Null while the scene is not loaded or has no such node, which lets a probe poll from the first
// frame on.
engine::Node* MapNode(const char* name) {
  engine::Scene scene = engine::Scenes::Find("Collection");
  return scene ? scene.Root()->FindDescendant(name) : nullptr;
}

// What the map's ground looks like: "paper", "dark" or "other".
std::string Ground() {
  engine::Node* ground = MapNode("Background");
  // A note taken before the map exists becomes "none" and fails the comparison instead of crashing
  // the child.
  if (!ground) return "none";
  const engine::Color colour = ground->GetComponent<engine::Image>()->GetColor();
  return colour == palette::kPaper ? "paper" : colour == palette::dark::kPaper ? "dark" : "other";
}

// The centre of the rectangle is in the node's own space; it goes to world space first and then
// through the root canvas to the screen, the space Tap is given. The node must sit under a Canvas.
engine::Vec2 ScreenOf(engine::Node& node) {
  auto* canvas = node.GetComponentInParent<engine::Canvas>()->RootCanvas();
  const auto& t = node.Transform();
  return canvas->WorldToScreen(t.TransformPoint(t.GetRect().Center()));
}

UISettingsScreen* OpenSettings() {
  // The screen is found by its dynamic type; the answer is null until it is on the stack, which
  // the switch test waits for.
  for (UIScreen* screen : Director::UI()->Screens().Stack())
    if (auto* settings = dynamic_cast<UISettingsScreen*>(screen)) return settings;
  return nullptr;
}

class StylesRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folders.
    folder = fs::temp_directory_path() / ("plenora-e2e-styles-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    options = plenora::testing::HeadlessRun(folder);
    options.frames = 200;
  }
  void TearDown() override {
    // After a failure the folder stays, with its screenshot, notes and save to look at.
    if (!HasFailure()) fs::remove_all(folder);
  }

  fs::path folder;
  Options options;
};

}  // namespace

TEST_F(StylesRun, ASaveWhoseStyleIsDarkStartsOnADarkMap) {
  options.frames = 90;
  options.screenshot = (folder / "map-dark.png").string();
  bool noted = false;
  ASSERT_EQ(RunGame(options, "dark", folder / "notes.txt",
                    [&](engine::HeadlessBackend& backend, std::ofstream& notes) {
                      // Notes once, at frame 80 or later, which leaves the map time to load and
                      // still falls within the 90 frames of the run.
                      if (noted || backend.FramesStepped() < 80) return;
                      notes << Ground();
                      noted = true;
                    }),
            0);
  EXPECT_EQ(plenora::testing::ReadFile(folder / "notes.txt"), "dark");
}

TEST_F(StylesRun, TheDarkSwitchOfTheSettingsRestylesTheOpenMapAtOnce) {
  options.screenshot = (folder / "settings-dark.png").string();
  // The probe is a small state machine that takes at most one step a frame: tap the gear, see the
  // settings open, tap the toggle, note the result, then idle. `at` holds the frame from which the
  // next wait counts.
  int step = 0;
  int at = 0;
  ASSERT_EQ(RunGame(options, "default", folder / "notes.txt",
                    [&](engine::HeadlessBackend& backend, std::ofstream& notes) {
                      const int frame = backend.FramesStepped();
                      engine::Node* gear = MapNode("SettingsButton");
                      if (step == 0 && gear && frame >= 60) {
                        notes << Ground() << " ";
                        backend.Script().Tap(frame + 2, 0, ScreenOf(*gear));
                        step = 1;
                      } else if (step == 1 && OpenSettings()) {
                        step = 2;
                        at = frame;
                      } else if (step == 2 && frame >= at + 30) {
                        backend.Script().Tap(frame + 2, 0, ScreenOf(*OpenSettings()->styleToggle->GetNode()));
                        step = 3;
                        at = frame;
                      } else if (step == 3 && frame == at + 4) {
                        // With the toggle tap scripted at frame 110 for frame 112, this reads at
                        // 114, so the open map has two frames to change its colour.
                        notes << Ground() << " " << (OpenSettings()->styleToggle->IsEnabled() ? "on" : "off");
                        step = 4;
                      }
                    }),
            0);
  EXPECT_EQ(plenora::testing::ReadFile(folder / "notes.txt"), "paper dark on");
  // The save is checked as well, since a restyled map alone would not show that the choice was
  // stored.
  const auto save = plenora::testing::ReadSave(folder / "data");
  EXPECT_EQ(save["style"], "dark");
}

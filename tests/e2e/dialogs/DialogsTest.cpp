/*
 * Plays a scripted visit to one level in a child process and checks how the keyboard behaves while
 * dialogs are open. The script is a list of steps that a component works through frame by frame:
 * wait, press a key, open a dialog, note the state. Each note becomes one line of text with a
 * board half and a dialog half. The test splits those lines again and compares the halves between
 * moments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app/GameApp.h"
#include "board/buttons/PauseView.h"
#include "board/buttons/ReturnButton.h"
#include "board/controller/PuzzleController.h"
#include "board/view/PuzzleView.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/storage/DataFolder.h"
#include "frame/director/Director.h"
#include "frame/services/IServiceContainer.h"
#include "progress/Inventory.h"
#include "puzzle/model/Puzzle.h"
#include "services/panels/ExitView.h"
#include "support/GameProcess.h"

using namespace plenora;
namespace fs = std::filesystem;

namespace {

// One step of a scripted visit: runs after a frame's updates and answers true when it is done.
using Step = std::function<bool(engine::HeadlessBackend&, std::ofstream& notes)>;

// A step that answers false is called again next frame, and at most one step finishes per frame.
// One that never finishes blocks those after it until the frame limit ends the run.
struct StepRunner : engine::Component {
  std::vector<Step> steps;
  size_t next = 0;
  engine::HeadlessBackend* backend = nullptr;
  std::ofstream* notes = nullptr;
  void LateUpdate(float) override {
    if (next < steps.size() && steps[next](*backend, *notes)) ++next;
  }
};

// The game on a save with the first seven pictures and every tutorial done, straight into the
// eighth (a picture that zooms), running `steps` one after another.
int Visit(Options options, const fs::path& notes, std::vector<Step> steps) {
  return plenora::testing::InChildProcess([&] {
    // The folder must be set before the inventory is loaded, or the prepared save would go
    // elsewhere.
    engine::DataFolder::Use(options.dataDir);
    {
      auto inventory = Inventory::Load();
      for (const char* id : {"onboarding", "collection", "zoom", "dynamic_undo", "dynamic_double_tap", "undo", "hint"})
        inventory->CompleteTutorial(id);
      for (const char* id : {"crystal", "heart", "fish", "apple", "house", "sailboat", "mushroom"})
        inventory->CompleteLevel(id, false);
      // A known stock, so that one spent hint shows as 4.
      inventory->HintsCount(5);
      inventory->Save();
    }
    // Outlives the app, whose runner writes to it through a plain pointer.
    std::ofstream out(notes);
    GameApp app(std::move(options));
    app.SetOnStarted([&](engine::Backend& backend, engine::Engine& engine) {
      auto* runner = engine.KeptRoot()->CreateChild("Steps")->AddComponent<StepRunner>();
      runner->steps = std::move(steps);
      runner->backend = dynamic_cast<engine::HeadlessBackend*>(&backend);
      runner->notes = &out;
    });
    const int code = app.Run();
    out.flush();
    return code;
  });
}

// Null before the Director has a container; Note then writes zeros and the ready step keeps
// waiting.
PuzzleController* Board() {
  auto* container = Director::Container();
  return container ? container->GetService<PuzzleController>() : nullptr;
}

PauseView* Pause() {
  engine::Scene scene = engine::Scenes::Find("Gameplay");
  return scene ? scene.Root()->GetComponentInChildren<PauseView>(true) : nullptr;
}

// Waits `frames` frames from the first call.
Step Wait(int frames) {
  // Held by shared pointer because a Step is copied into the list and its captures are const. -1
  // means not started: first called at frame 100, Wait(30) stores 130 and is done there.
  auto until = std::make_shared<std::int64_t>(-1);
  return [until, frames](engine::HeadlessBackend& backend, std::ofstream&) {
    if (*until < 0) *until = backend.FramesStepped() + frames;
    return backend.FramesStepped() >= *until;
  };
}

// Books the key and finishes at once, before the key has arrived. Called at frame 100, the key
// lands at 102; a following Wait(5) starts at 101 and ends at 106, after the game has seen it.
Step Press(engine::Key key) {
  return [key](engine::HeadlessBackend& backend, std::ofstream&) {
    backend.Script().KeyPress(backend.FramesStepped() + 2, key);
    return true;
  };
}

// What a player sees of the board (hints, lines, zoom) and then of the dialogs, on one line.
Step Note(const char* what) {
  return [what](engine::HeadlessBackend&, std::ofstream& notes) {
    PuzzleController* board = Board();
    PuzzleView* view = board ? board->View() : nullptr;
    PauseView* pause = Pause();
    // The test cuts this line at the first ": " and at " | ", so neither the layout nor the names
    // of notes can change on their own. Flags print as 0 or 1.
    notes << what << ": hints " << Director::Inventory()->HintsCount() << ", lines "
          << (board && board->Data() ? board->Data()->ActiveConnections().size() : 0) << ", zoom "
          << (view ? view->Zoom() + view->ZoomOffset() : 0) << " | leave " << (pause && pause->isShowing) << ", exit "
          << ExitView::IsShowing() << ", time " << engine::Engine::Current()->TimeScale() << "\n";
    return true;
  };
}

class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("plenora-e2e-dialogs-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    options = plenora::testing::HeadlessRun(folder);
    options.level = "icecream";
    // The waits add up to 120 frames and the other steps take about one each, which leaves the
    // rest for loading and the opening animation.
    options.frames = 400;
  }
  void TearDown() override { if (!HasFailure()) fs::remove_all(folder); }

  fs::path folder;
  Options options;
};

}  // namespace

TEST_F(Dialogs, KeysWaitBehindTheLeaveDialogAndEscapeClosesTheTopmostDialogFirst) {
  // Input during the opening animation would make the first note unreliable, so nothing is pressed
  // until the view has come to rest.
  const Step boardReady = [](engine::HeadlessBackend&, std::ofstream&) {
    PuzzleController* board = Board();
    return board && board->View() && !board->View()->IsAnimating() && Pause();
  };
  // Clicks the button object directly, so no screen position is needed.
  const Step openLeaveDialog = [](engine::HeadlessBackend&, std::ofstream&) {
    Director::Container()->GetService<ReturnButton>()->Click();
    return true;
  };
  // The key presses are followed by waits before the next note, so a note shows their effect and
  // not the state before them.
  ASSERT_EQ(Visit(options, folder / "notes.txt",
                  {boardReady, Wait(30), Note("start"), Press(engine::Key::H), Wait(40), Note("hint"),
                   openLeaveDialog, Wait(5), Press(engine::Key::H), Press(engine::Key::Plus), Wait(30),
                   Note("behind"), Press(engine::Key::Escape), Wait(5), Note("escape"), Press(engine::Key::Escape),
                   Wait(5), Note("escape again"), Press(engine::Key::Escape), Wait(5), Note("third")}),
            0);
  std::map<std::string, std::pair<std::string, std::string>> seen;  // board | dialogs, by note
  std::istringstream lines(plenora::testing::ReadFile(folder / "notes.txt"));
  for (std::string line; std::getline(lines, line);) {
    // For "hint: hints 4, ... | leave 0, ..." the key is "hint", the first half starts at "hints
    // 4" and the second at "leave 0".
    const size_t colon = line.find(": "), bar = line.find(" | ");
    if (colon != std::string::npos && bar != std::string::npos)
      seen[line.substr(0, colon)] = {line.substr(colon + 2, bar - colon - 2), line.substr(bar + 3)};
  }
  // Six notes mean the script ran to its end. Notes are keyed by name, so two with the same name
  // would count as one.
  ASSERT_EQ(seen.size(), 6u);
  // Uncovered, H spends a hint; behind the dialog neither H nor + change the board.
  EXPECT_EQ(seen["start"].first.substr(0, 17), "hints 5, lines 0,");
  // Compares just the hint count, since how many lines a hint draws depends on the picture.
  EXPECT_EQ(seen["hint"].first.substr(0, 9), "hints 4, ");
  for (const char* later : {"behind", "escape", "escape again", "third"})
    EXPECT_EQ(seen[later].first, seen["hint"].first) << later;
  // The first Escape closes the leave dialog; only the next asks about quitting, and the third
  // takes that question away again with the game running.
  EXPECT_EQ(seen["behind"].second, "leave 1, exit 0, time 1");
  EXPECT_EQ(seen["escape"].second, "leave 0, exit 0, time 1");
  // Time scale 0 means the game stands still behind the question. The script still moves on,
  // because Wait counts frames and not game time.
  EXPECT_EQ(seen["escape again"].second, "leave 0, exit 1, time 0");
  EXPECT_EQ(seen["third"].second, "leave 0, exit 0, time 1");
}

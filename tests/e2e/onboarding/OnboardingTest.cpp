/*
 * Launches the game twice on one data folder, each time in a child process, and checks that the
 * onboarding is taught only on the first launch. A component inside the game looks at the screen
 * every frame and writes each new fact as a line of text to a notes file. The parent reads that
 * file back into a set once the child has ended, because the child's memory is not shared with it.
 * The order of the launches matters: the second one depends on the save the first one wrote.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "app/GameApp.h"
#include "board/buttons/ReturnButton.h"
#include "board/buttons/UndoButton.h"
#include "board/view/PuzzleView.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "frame/director/Director.h"
#include "game/playgrounds/CollectionPlayground.h"
#include "game/playgrounds/GameplayPlayground.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "frame/services/IServiceContainer.h"
#include "board/controller/PuzzleController.h"
#include "puzzle/model/Puzzle.h"
#include "support/GameProcess.h"
#include "tutorials/TutorialController.h"
#include "tutorials/view/TutorialMessage.h"

using namespace plenora;
namespace fs = std::filesystem;

namespace {

// Notes one line per fact the first time it holds, from a node no scene change destroys.
struct Watcher : engine::Component {
  // Receives the facts noted on earlier frames as well, so a new fact can depend on what was seen
  // before it.
  std::function<void(std::set<std::string>&)> look;
  std::set<std::string> seen;
  std::ofstream* out = nullptr;
  void LateUpdate(float) override {
    // The copy is what tells new facts from old ones: only facts missing from it are written, so
    // each appears in the file once however many frames it holds.
    const std::set<std::string> before = seen;
    look(seen);
    for (const auto& fact : seen)
      if (!before.contains(fact)) *out << fact << "\n";
  }
};

std::set<std::string> Launch(Options options, const fs::path& notes, std::function<void(std::set<std::string>&)> look) {
  plenora::testing::InChildProcess([&] {
    // Declared before the app so that it is destroyed after it; the watcher keeps a bare pointer
    // to this stream.
    std::ofstream out(notes);
    GameApp app(std::move(options));
    app.SetOnStarted([&](engine::Backend&, engine::Engine& engine) {
      auto* watcher = engine.KeptRoot()->CreateChild("Watcher")->AddComponent<Watcher>();
      watcher->look = look;
      watcher->out = &out;
    });
    const int code = app.Run();
    out.flush();
    return code;
  });
  std::set<std::string> facts;
  std::ifstream in(notes);
  for (std::string line; std::getline(in, line);) facts.insert(line);
  return facts;
}

template <class T>
T* Service() {
  auto* container = Director::Container();
  return container ? container->GetService<T>() : nullptr;
}

// What a player sees of the level on screen.
void LookAtTheLevel(std::set<std::string>& seen) {
  auto* playgrounds = Director::Playgrounds();
  if (!playgrounds) return;
  // "map first" is noted only while "level" is absent, and "level" below only while "map first" is
  // absent, so a run can hold just one of the two. That one tells where the launch began.
  if (playgrounds->GetCurrentPlayground<CollectionPlayground>()) seen.insert(seen.contains("level") ? "map after a level" : "map first");
  auto* gameplay = playgrounds->GetCurrentPlayground<GameplayPlayground>();
  PuzzleController* puzzle = gameplay ? gameplay->Puzzle() : nullptr;
  if (!puzzle || !puzzle->View()) return;
  if (!seen.contains("map first")) seen.insert("level");
  // While it is played: the finished picture then shrinks into the level-complete screen.
  if (puzzle->Data() && !puzzle->Data()->IsComplete())
    seen.insert("board height " + std::to_string(static_cast<int>(puzzle->View()->Transform().SizeDelta().y)));
  auto* tutorial = Director::Tutorial();
  if (!tutorial) return;
  auto& step = tutorial->Steps().VerticesConnectionStep;
  // All of this must hold in the same frame: the step is current, its message and hand exist, the
  // hand is shown and the label carries exactly this text.
  if (tutorial->CurrentStep() == &step && step.Message() && step.Hand() && step.Hand()->State() == HandState::Shown &&
      step.Message()->label->GetText() == "<color=#FF7526>画出</color>一条线\n将两个节点连接起来")
    seen.insert("first step with its bubble and hand");
  // ActiveInHierarchy is also false when a parent node is switched off, so the button counts as
  // hidden either way. One such frame is enough to note the fact.
  if (auto* back = Service<ReturnButton>(); back && !back->GetNode()->ActiveInHierarchy()) seen.insert("return button hidden");
  if (auto* undo = Service<UndoButton>(); undo && !undo->GetNode()->ActiveInHierarchy()) seen.insert("undo button hidden");
}

}  // namespace

// Nothing is written into the data folder before the first launch: whatever the second launch
// finds there, the game stored itself.
TEST(Onboarding, AFreshInstallIsTaughtOnceAndTheNextLaunchOpensTheMap) {
  const fs::path folder = fs::temp_directory_path() / ("plenora-onboarding-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  Options options = plenora::testing::HeadlessRun(folder);
  options.fixedDt = 1.0 / 30;
  options.seed = 1;
  options.autoplay = true;
  // 380 frames of 1/30 second are a little under 13 seconds of game time.
  options.frames = 380;  // the onboarding level, its demonstrations watched once
  const auto first = Launch(options, folder / "first.txt", LookAtTheLevel);
  EXPECT_TRUE(first.contains("level"));
  EXPECT_FALSE(first.contains("map first"));
  EXPECT_TRUE(first.contains("first step with its bubble and hand")) << plenora::testing::ReadFile(folder / "first.txt");
  EXPECT_TRUE(first.contains("return button hidden"));
  EXPECT_TRUE(first.contains("undo button hidden"));
  const auto save = plenora::testing::ReadSave(folder / "data");
  // Comparing the whole array also shows that no other tutorial was stored as done.
  EXPECT_EQ(save["completedTutorials"], nlohmann::json::array({"onboarding"}));

  // The second launch: the map, then (the pilot taps the next level) a board of full size.
  options.frames = 150;
  const auto second = Launch(options, folder / "second.txt", LookAtTheLevel);
  EXPECT_TRUE(second.contains("map first")) << plenora::testing::ReadFile(folder / "second.txt");
  // A level does open in this run, but "map first" was noted before it and keeps "level" out.
  EXPECT_FALSE(second.contains("level"));
  // Each different height is a fact of its own, so exactly one entry means the board kept its size
  // for as long as the unsolved puzzle was on screen.
  std::set<std::string> heights;
  for (const auto& fact : second)
    if (fact.starts_with("board height ")) heights.insert(fact);
  std::set<std::string> onboardingHeights;
  for (const auto& fact : first)
    if (fact.starts_with("board height ")) onboardingHeights.insert(fact);
  ASSERT_EQ(heights.size(), 1u) << plenora::testing::ReadFile(folder / "second.txt");
  ASSERT_EQ(onboardingHeights.size(), 1u);
  // "board height " is 13 characters long, so "board height 1200" leaves "1200". With that as the
  // full height, the onboarding board would have to be 900.
  const int full = std::stoi(heights.begin()->substr(13));
  const int onboarding = std::stoi(onboardingHeights.begin()->substr(13));
  EXPECT_EQ(onboarding, full - 300);
  fs::remove_all(folder);
}

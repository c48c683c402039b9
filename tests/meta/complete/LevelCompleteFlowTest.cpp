// The whole game on the headless backend, as a player goes through it: the auto player finishes
// a level, the level-complete screen opens, the autoplay pilot presses its next button, and the
// level map comes back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "board/view/PuzzleView.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scenes.h"
#include "engine/platform/storage/SavedFile.h"
#include "engine/ui/Text.h"
#include "frame/director/Director.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "frame/ui/UIManager.h"
#include "frame/ui/UIScreens.h"
#include "game/playgrounds/CollectionPlayground.h"
#include "meta/complete/FinishedPicture.h"
#include "meta/complete/UILevelCompleteScreen.h"
#include "progress/Inventory.h"
#include "support/GameProcess.h"

using namespace plenora;
namespace fs = std::filesystem;

namespace {
// What the run saw, written by the game's process for the test to read.
struct Seen {
  bool opened = false;
  bool savedCompleteAtOpening = false;
  int moneyAtOpening = -1;
  std::string nextButtonText;
  int moneyBackOnTheMap = -1;
  bool screenGoneOnTheMap = false;
  int framesOpen = 0;
  float pictureFit = 0;        // the picture's shorter side over its frame's, once shrunk
  float pictureOffset = -1;    // how far from the frame's centre
  int keptTriangles = -1;      // drawn by the copy once the gameplay scene has gone
};

void Watch(Seen& seen, const fs::path& out) {
  Inventory* inventory = Director::Inventory();
  UIManager* ui = Director::UI();
  if (!inventory || !ui || seen.screenGoneOnTheMap) return;
  UILevelCompleteScreen* screen = nullptr;
  for (UIScreen* s : ui->Screens().Stack())
    if (auto* complete = dynamic_cast<UILevelCompleteScreen*>(s)) screen = complete;
  if (screen && !seen.opened) {
    seen.opened = true;
    engine::SavedFile::FinishAll();  // what the opening frame asked to save
    seen.savedCompleteAtOpening = Inventory::Deserialize(Inventory::DataPath())->IsLevelComplete("apple");
    seen.moneyAtOpening = inventory->Money();
    seen.nextButtonText = screen->nextLevelButtonLabel ? screen->nextLevelButtonLabel->GetText() : "";
  }
  if (screen && ++seen.framesOpen == 45) {  // the zoom-out takes half a second
    if (auto* view = screen->puzzleRoot->GetComponentInChildren<PuzzleView>(true)) {
      const auto& t = view->Transform();
      const engine::Vec2 size = t.Size();
      const engine::Vec2 frame = screen->puzzleRoot->Transform().Size();
      seen.pictureFit = std::min(size.x, size.y) * t.LocalScale().x / std::min(frame.x, frame.y);
      seen.pictureOffset = t.AnchoredPosition().Length();
    }
  }
  if (screen && !engine::Scenes::Find("Gameplay")) {
    int triangles = 0;
    for (auto* copy : screen->puzzleRoot->GetComponentsInChildren<FinishedPicture>(true)) triangles += copy->TriangleCount();
    seen.keptTriangles = std::max(seen.keptTriangles, triangles);
  }
  auto* playgrounds = Director::Playgrounds();
  if (seen.opened && playgrounds && playgrounds->GetCurrentPlayground<CollectionPlayground>()) {
    if (seen.moneyBackOnTheMap < 0) seen.moneyBackOnTheMap = Inventory::Deserialize(Inventory::DataPath())->Money();
    seen.screenGoneOnTheMap = screen == nullptr;
  }
  std::ofstream(out, std::ios::trunc) << nlohmann::json{{"opened", seen.opened},
                                                        {"savedCompleteAtOpening", seen.savedCompleteAtOpening},
                                                        {"moneyAtOpening", seen.moneyAtOpening},
                                                        {"nextButtonText", seen.nextButtonText},
                                                        {"moneyBackOnTheMap", seen.moneyBackOnTheMap},
                                                        {"screenGoneOnTheMap", seen.screenGoneOnTheMap},
                                                        {"pictureFit", seen.pictureFit},
                                                        {"pictureOffset", seen.pictureOffset},
                                                        {"keptTriangles", seen.keptTriangles}}
                                             .dump();
}

// Looks every frame, from the kept objects, so that scene changes do not take it away.
struct Watcher : engine::Component {
  Seen seen;
  fs::path out;
  void LateUpdate(float) override {
    Watch(seen, out);
    if (!seen.screenGoneOnTheMap) return;
    std::fflush(nullptr);
    _exit(0);  // all seen: the rest of the run would only play on
  }
};

class LevelCompleteFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("plenora-complete-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    options = plenora::testing::HeadlessRun(folder);
    options.level = "apple";
    options.autoplay = true;
    options.seed = 7;
    options.frames = 900;
  }
  void TearDown() override { fs::remove_all(folder); }

  // One run of the game in a process of its own (the Director is process-wide); answers what
  // the watcher saw.
  nlohmann::json Play() {
    const fs::path out = folder / "seen.json";
    fs::remove(out);
    EXPECT_EQ(plenora::testing::InChildProcess([&] {
                GameApp app(options);
                app.SetOnStarted([out](engine::Backend&, engine::Engine& engine) {
                  engine.KeptRoot()->CreateChild("Watcher")->AddComponent<Watcher>()->out = out;
                });
                return app.Run();
              }),
              0);
    std::ifstream in(out);
    return in ? nlohmann::json::parse(in) : nlohmann::json::object();
  }

  fs::path folder;
  Options options;
};
}  // namespace

TEST_F(LevelCompleteFlow, AFirstCompletionPaysItsGemsOnceAndAReplayGoesStraightBack) {
  const auto first = Play();
  ASSERT_TRUE(first.value("opened", false)) << first.dump();
  EXPECT_TRUE(first["savedCompleteAtOpening"].get<bool>());
  EXPECT_EQ(first["moneyAtOpening"].get<int>(), 0) << "gems are paid on the next button, not at opening";
  EXPECT_EQ(first["nextButtonText"].get<std::string>(), "继续");
  // "custom_level_reward" of the default game configuration, paid once.
  EXPECT_EQ(first["moneyBackOnTheMap"].get<int>(), 10) << first.dump();
  EXPECT_TRUE(first["screenGoneOnTheMap"].get<bool>());
  EXPECT_NEAR(first["pictureFit"].get<float>(), 1.0f, 0.01f) << "the picture shrinks into its frame";
  EXPECT_LT(first["pictureOffset"].get<float>(), 1.0f);
  EXPECT_GT(first["keptTriangles"].get<int>(), 0) << "the picture stays while the screen hides over the map";

  const auto replay = Play();
  ASSERT_TRUE(replay.value("opened", false)) << replay.dump();
  EXPECT_EQ(replay["nextButtonText"].get<std::string>(), "返回地图");
  EXPECT_EQ(replay["moneyAtOpening"].get<int>(), 10);
  EXPECT_EQ(replay["moneyBackOnTheMap"].get<int>(), 10) << "a replay pays nothing";
}

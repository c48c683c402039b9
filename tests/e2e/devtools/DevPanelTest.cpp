/*
 * Starts the game with the developer panel switched on, once headless and once with the window
 * backend, and checks a screenshot pixel for the panel. In the headless run a probe component
 * reports which scripted clicks reach the game's input, then runs console commands on the live
 * level. The child's log, save file and screenshot are read after it has ended.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/GameApp.h"
#include "devtools/DevConsole.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "support/GameProcess.h"

using namespace plenora;
namespace fs = std::filesystem;

namespace {

// Frame numbers shared by the click script and the probe, which must agree exactly. The commands
// run at 200 of 230 frames, which leaves 30 for their effects to play out.
constexpr int kClickOnPanel = 150, kClickOnGame = 154, kCommands = 200;

// Looks at the game's input where the test clicked, and types into the console once the
// level is on the board; what it saw goes to the log.
class Probe : public engine::Component {
 public:
  void Update(float) override {
    const auto frame = engine::Engine::Current()->FrameCount();
    const bool down = engine::Input::Current().GetMouseButtonDown(engine::MouseButton::Left);
    // Logs "no" as well as "yes", so a probe that never ran fails the test instead of passing for
    // a held click.
    if (frame == kClickOnPanel) engine::Log::Info(std::string("probe: game got the panel click: ") + (down ? "yes" : "no"));
    if (frame == kClickOnGame) engine::Log::Info(std::string("probe: game got the board click: ") + (down ? "yes" : "no"));
    // The order matters: "segment" needs the fox level still on the board, and the last command
    // leaves it for a daily level.
    if (frame == kCommands)
      for (const char* line : {"segment", "gems 100", "tutorial done zoom", "level nosuch", "daily 1999-01-01",
                               "daily 2026-12-03"})
        console_.Execute(line);
  }

 private:
  // A console of the probe's own, separate from the panel's; its answers are found in the log
  // behind "[DevTools]".
  devtools::DevConsole console_;
};

// The panel's dark body covers the soft background of the board at the top left.
bool PanelDrawn(const fs::path& screenshot) {
  std::ifstream png(screenshot, std::ios::binary);
  // A file that cannot be opened yields no bytes here instead of an error.
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(png), {}};
  auto shot = engine::Texture::FromImageBytes(bytes, "screenshot");
  // Keeps the pixel read below, at column 200 of row 300, inside the image.
  if (!shot || shot->Width() < 300 || shot->Height() < 400) return false;
  // Four bytes per pixel, rows one after another: at a width of 540 the offset is (300 * 540 +
  // 200) * 4 = 648800.
  const std::uint8_t* pixel = &shot->Pixels()[(300u * shot->Width() + 200u) * 4];
  // Dark means the three channels add up to less than 240, an average below 80: 30, 30, 40 passes
  // and 200, 210, 220 does not.
  return pixel[0] + pixel[1] + pixel[2] < 3 * 80;
}

TEST(DevPanelRun, ThePanelDrawsOverTheGameHoldsItsClicksAndItsConsoleEditsTheSave) {
  const fs::path folder = fs::temp_directory_path() / ("plenora-e2e-dev-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "data");
  Options options = plenora::testing::HeadlessRun(folder);
  options.frames = 230;
  options.level = "fox";
  options.dev = true;
  options.screenshot = (folder / "dev.png").string();
  ASSERT_EQ(plenora::testing::InChildProcess([&] {
              GameApp app(options);
              app.SetOnStarted([](engine::Backend& backend, engine::Engine& engine) {
                engine.KeptRoot()->CreateChild("Probe")->AddComponent<Probe>();
                // Unchecked cast, valid because this run keeps the headless option.
                auto& script = static_cast<engine::HeadlessBackend&>(backend).Script();
                // The pointer arrives two frames before the press, so the panel already knows it
                // is hovered when the button goes down and can claim the click.
                script.MouseMove(kClickOnPanel - 2, {100, 300}).Click(kClickOnPanel, engine::MouseButton::Left, {100, 300});
                // The same gesture at a point off the panel, which shows that the panel holds back
                // just its own clicks.
                script.MouseMove(kClickOnGame - 2, {270, 700}).Click(kClickOnGame, engine::MouseButton::Left, {270, 700});
              });
              return app.Run();
            }),
            0);
  const std::string log = plenora::testing::ReadFile(folder / "log.txt");
  EXPECT_NE(log.find("probe: game got the panel click: no"), std::string::npos) << log;
  EXPECT_NE(log.find("probe: game got the board click: yes"), std::string::npos) << log;
  for (const char* answer : {"[DevTools] segment: segment 1 completed", "[DevTools] level nosuch: no level 'nosuch'",
                             "[DevTools] daily 1999-01-01: no daily level on 1999-01-01",
                             "[DevTools] daily 2026-12-03: entering the daily level daily-tree of 2026-12-03"})
    EXPECT_NE(log.find(answer), std::string::npos) << answer;

  const auto save = plenora::testing::ReadSave(folder / "data");
  EXPECT_EQ(save["money"], 100) << save.dump();
  EXPECT_GE(save["levelsProgress"]["fox"]["completedSegments"].get<int>(), 1) << save.dump();
  EXPECT_NE(save["completedTutorials"].dump().find("zoom"), std::string::npos);

  EXPECT_TRUE(PanelDrawn(folder / "dev.png")) << "no panel drawn over the headless backend";
  if (!HasFailure()) fs::remove_all(folder);
}

// The window backend feeds the panel through ImGui's SDL backend (SDL's dummy video driver here).
TEST(DevPanelRun, ThePanelDrawsOverTheWindowBackendToo) {
  const fs::path folder = fs::temp_directory_path() / ("plenora-e2e-devwindow-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "data");
  Options options = plenora::testing::HeadlessRun(folder);
  options.headless = false;
  options.frames = 30;
  options.dev = true;
  options.screenshot = (folder / "window.png").string();
  ASSERT_EQ(plenora::testing::InChildProcess([&] {
              // Set inside the child, so the test process keeps its environment, and before the
              // app starts, because SDL reads the driver names when it initialises.
              setenv("SDL_VIDEODRIVER", "dummy", 1);
              setenv("SDL_AUDIODRIVER", "dummy", 1);
              return GameApp(options).Run();
            }),
            0)
      << plenora::testing::ReadFile(folder / "log.txt");
  EXPECT_TRUE(PanelDrawn(folder / "window.png"));
  if (!HasFailure()) fs::remove_all(folder);
}

}  // namespace

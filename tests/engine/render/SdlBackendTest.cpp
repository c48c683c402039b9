#include "engine/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlInput.h"

namespace plenora::engine {
namespace {

// The window backend on SDL's dummy video driver: no display needed, the real code path runs.
TEST(SdlBackend, RunsFramesAndSavesAScreenshotOnTheDummyDriver) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  Engine engine;
  SdlBackend backend(SdlOptions{320, 480});
  ASSERT_TRUE(backend.IsReady());
  backend.Attach(engine);
  EXPECT_EQ(backend.Run(engine, 3), 3);
  EXPECT_EQ(Input::Current().ScreenSize(), (PixelSize{320, 480}));
  const auto path = std::filesystem::temp_directory_path() / "plenora-sdl-shot.png";
  EXPECT_TRUE(backend.SaveScreenshot(path.string()));
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  std::filesystem::remove(path);
}

TEST(SdlInput, EventsBecomeTheFramesInput) {
  SdlInput input;
  InputState state;
  state.BeginFrame();
  auto send = [&](SDL_Event e) { input.Handle(e, state, PixelSize{200, 400}, 2.0f); };
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 0x7fff'0000'1234;  // SDL ids are large; the game's are small
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  send(e);
  e = SDL_Event{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.which = SDL_TOUCH_MOUSEID;  // SDL's mouse copy of the touch: not a second pointer
  e.button.button = SDL_BUTTON_LEFT;
  send(e);
  EXPECT_FALSE(state.GetMouseButton(MouseButton::Left));
  e.button.which = 0;
  e.button.x = 10;
  e.button.y = 20;
  send(e);
  e = SDL_Event{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_EQUALS;
  send(e);
  e.key.keysym.sym = SDLK_AC_BACK;
  send(e);

  ASSERT_EQ(state.Touches().size(), 1u);
  EXPECT_EQ(state.Touches()[0].fingerId, 0);
  EXPECT_EQ(state.Touches()[0].position, (Vec2{100, 100}));
  EXPECT_TRUE(state.GetMouseButtonDown(MouseButton::Left));
  EXPECT_EQ(state.MousePosition(), (Vec2{20, 40}));  // window points to renderer pixels
  EXPECT_TRUE(state.GetKeyDown(Key::Plus));
  EXPECT_TRUE(state.IsBackPressed());
}

}  // namespace
}  // namespace plenora::engine

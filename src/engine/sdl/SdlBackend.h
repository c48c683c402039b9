#pragma once
// The real backend: a resizable, high-DPI aware window with an accelerated, vsynced renderer
// (software if the GPU one cannot start), SDL input, and measured frame times.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Backend.h"
#include "engine/sdl/SdlInput.h"

struct SDL_Window;
struct SDL_Renderer;

namespace plenora::engine {

struct SdlOptions {
  int width = 540;   // window size in points
  int height = 960;
  bool fullscreen = false;
  bool vsync = true;
  float fixedFrameTime = 0;  // > 0: step with this instead of the measured time (still paced)
  std::string title = "Plenora";
};

class SdlBackend : public Backend {
 public:
  explicit SdlBackend(SdlOptions options = {});
  ~SdlBackend() override;

  bool IsReady() const override { return renderer_ != nullptr; }
  Renderer& GetRenderer() override { return *renderer_; }
  // Draws the current state once more and reads it back before presenting (a GPU back buffer is
  // gone after presenting).
  bool SaveScreenshot(const std::string& path) override;
  void SetDevUi(DevUi* ui) override;

 protected:
  void PollInput(InputState& state, int frame) override;
  float NextFrameTime(const Engine& engine) override;
  void Present() override;

 private:
  float UpdateScreen(InputState& state);  // answers renderer pixels per window point

  SdlOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  SdlInput input_;
  bool vsynced_ = false;
  std::uint64_t lastCounter_ = 0;
};

}  // namespace plenora::engine

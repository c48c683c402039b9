#pragma once
// The offscreen backend: SDL's software renderer drawing into a surface (real pixels, no window,
// no video subsystem needed), a fixed frame time so that the same script gives the same run, and
// input from an InputScript. Used by tests, benchmarks, screenshots and --headless runs.
#include <memory>
#include <string>

#include "engine/headless/InputScript.h"
#include "engine/render/Backend.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace plenora::engine {

struct HeadlessOptions {
  int width = 540;
  int height = 960;
  float frameTime = 1.0f / 60.0f;
  float dpi = 0.0f;  // what the "screen" reports; 0 is unknown
  PixelRect safeArea;  // in pixels, y from the top; empty: the whole screen is safe
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(HeadlessOptions options = {});
  ~HeadlessBackend() override;

  bool IsReady() const override { return renderer_ != nullptr; }
  Renderer& GetRenderer() override { return *renderer_; }
  bool SaveScreenshot(const std::string& path) override;

  InputScript& Script() { return script_; }
  const HeadlessOptions& Options() const { return options_; }
  // A new "screen" size from the next frame on (canvases rescale; textures upload again).
  void Resize(int width, int height);

 protected:
  void PollInput(InputState& state, int frame) override;
  float NextFrameTime(const Engine&) override { return options_.frameTime; }
  void Present() override {}

 private:
  void CreateTarget();
  PixelRect SafeArea() const;
  void DestroyTarget();

  HeadlessOptions options_;
  InputScript script_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace plenora::engine

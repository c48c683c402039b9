/*
 * Owns the SDL window and renderer and does the platform work of a frame: input, pacing and
 * presenting. Construction stops at the first failure and leaves renderer_ null, which polling,
 * presenting and screenshots test through IsReady. Start-up and polling both publish the output
 * size and DPI to the input state. Pacing measures from a counter value kept between calls.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace plenora::engine {

SdlBackend::SdlBackend(SdlOptions options) : options_(std::move(options)) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Log::Error(std::string("SdlBackend: SDL video does not start: ") + SDL_GetError());
    return;
  }
  // Touches arrive as touches; SDL's mouse copies of them are dropped in SdlInput.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(1, options_.width), std::max(1, options_.height), flags);
  if (window_ == nullptr) {
    Log::Error(std::string("SdlBackend: no window: ") + SDL_GetError());
    return;
  }
  const Uint32 vsync = options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
  if (sdlRenderer_ == nullptr) {
    Log::Warning(std::string("SdlBackend: no GPU renderer (") + SDL_GetError() + "); drawing in software");
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (sdlRenderer_ == nullptr) {
    Log::Error(std::string("SdlBackend: no renderer: ") + SDL_GetError());
    return;
  }
  SDL_RendererInfo info;
  // Asks the renderer what it really got, since the vsync request may not be honoured;
  // NextFrameTime then has to wait by itself.
  vsynced_ = SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  renderer_ = std::make_unique<Renderer>(sdlRenderer_);
  // Publishes the screen size now, so code that runs before the first PollInput already finds it.
  UpdateScreen(Input::Write());
}

SdlBackend::~SdlBackend() {
  // Renderer borrows sdlRenderer_, so it must go first. Its life token ends with it, and textures
  // that outlive it then leave their GPU copies to SDL_DestroyRenderer.
  renderer_.reset();
  if (sdlRenderer_ != nullptr) SDL_DestroyRenderer(sdlRenderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

// Uses renderer_ and window_ unchecked, so call it only once both exist.
float SdlBackend::UpdateScreen(InputState& state) {
  const PixelSize output = renderer_->OutputSize();
  int pointsWide = 0, pointsHigh = 0;
  SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
  // An output 1080 pixels wide over a window of 540 points gives 2. A width of zero falls back to
  // 1 instead of dividing by zero.
  const float pixelsPerPoint = pointsWide > 0 ? static_cast<float>(output.width) / pointsWide : 1.0f;
  float dpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) != 0) dpi = 0;
  state.SetScreen(output, dpi * pixelsPerPoint, PixelRect{0, 0, output.width, output.height});
  return pixelsPerPoint;
}

void SdlBackend::PollInput(InputState& state, int) {
  if (!IsReady()) return;
  // The events polled below all share this one scale and output size.
  const float pixelsPerPoint = UpdateScreen(state);
  const PixelSize output = state.ScreenSize();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) input_.Handle(event, state, output, pixelsPerPoint);
  UpdateScreen(state);  // a resize event changes the output size within this frame
}

float SdlBackend::NextFrameTime(const Engine& engine) {
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  // Zero marks the first call: with no earlier frame to measure, it answers the nominal step
  // without waiting.
  if (lastCounter_ == 0) {
    lastCounter_ = SDL_GetPerformanceCounter();
    return options_.fixedFrameTime > 0 ? options_.fixedFrameTime : engine.TargetFrameTime();
  }
  auto elapsed = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - lastCounter_) / frequency; };
  // Without vsync, and while minimised (vsync may not wait then), wait for the target frame time.
  const bool minimised = Input::Current().IsMinimised();
  const double target = minimised ? 0.1 : engine.TargetFrameTime();
  if (!vsynced_ || minimised) {
    const double left = target - elapsed();
    // SDL_Delay can oversleep, so it covers only part of the wait and the loop below spins through
    // the rest. With 0.0125 s left, 11.5 ms is cut to a delay of 11 ms.
    if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
    while (elapsed() < target) {
    }
  }
  // Must be read before lastCounter_ moves on, or elapsed() would measure almost nothing.
  const double dt = options_.fixedFrameTime > 0 ? options_.fixedFrameTime : elapsed();
  lastCounter_ = SDL_GetPerformanceCounter();
  // A long stall (a breakpoint, a dragged window) must not become one giant step.
  return static_cast<float>(std::min(dt, 0.1));
}

void SdlBackend::Present() {
  if (IsReady()) SDL_RenderPresent(sdlRenderer_);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
  if (!IsReady()) {
    Log::Error("SdlBackend: no frame to save as " + path);
    return false;
  }
  DrawFrame();
  const bool saved = renderer_->SavePng(path);
  // Runs after a failed save too, so the frame just drawn still reaches the window.
  Present();
  return saved;
}

}  // namespace plenora::engine

#include "engine/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/devui/DevUi.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace plenora::engine {

namespace {
// A requested size larger than the display's usable area (the desktop less its panels) is scaled
// down to fit, keeping its shape, so that no part of the window opens off screen. Room is kept
// for the title bar, which the usable area does not count.
void FitToDisplay(int& width, int& height) {
  constexpr int kTitleBar = 40;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= kTitleBar) return;
  const double scale = std::min({1.0, static_cast<double>(usable.w) / width,
                                 static_cast<double>(usable.h - kTitleBar) / height});
  if (scale >= 1.0) return;
  const int fittedWidth = std::max(1, static_cast<int>(width * scale));
  const int fittedHeight = std::max(1, static_cast<int>(height * scale));
  Log::Info("SdlBackend: a " + std::to_string(width) + "x" + std::to_string(height) + " window does not fit the display (" +
            std::to_string(usable.w) + "x" + std::to_string(usable.h) + " usable); opening it at " +
            std::to_string(fittedWidth) + "x" + std::to_string(fittedHeight));
  width = fittedWidth;
  height = fittedHeight;
}
}  // namespace

SdlBackend::SdlBackend(SdlOptions options) : options_(std::move(options)) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Log::Error(std::string("SdlBackend: SDL video does not start: ") + SDL_GetError());
    return;
  }
  // Touches arrive as touches; SDL's mouse copies of them are dropped in SdlInput.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // Full screen takes the desktop's resolution as it is; the layout follows the drawable size
  // read every frame.
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  int width = std::max(1, options_.width), height = std::max(1, options_.height);
  if (!options_.fullscreen) FitToDisplay(width, height);
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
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
  vsynced_ = SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  renderer_ = std::make_unique<Renderer>(sdlRenderer_);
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
  const float pixelsPerPoint = UpdateScreen(state);
  const PixelSize output = state.ScreenSize();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (DevUi* ui = GetDevUi()) ui->ProcessEvent(event);
    input_.Handle(event, state, output, pixelsPerPoint);
  }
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

void SdlBackend::SetDevUi(DevUi* ui) {
  Backend::SetDevUi(ui);
  if (ui != nullptr && window_ != nullptr) ui->AttachWindow(window_);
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

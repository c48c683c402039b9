/*
 * Owns an offscreen surface, the SDL software renderer that draws into it, and the engine Renderer
 * on top. Construction and Resize both go through CreateTarget, and teardown runs in the reverse
 * order. Each poll reports the screen first and then plays the script's actions for that frame.
 */
#include "engine/headless/HeadlessBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace plenora::engine {

HeadlessBackend::HeadlessBackend(HeadlessOptions options) : options_(options) {
  // Written as a negated comparison so that NaN is replaced as well as zero and negative times.
  if (!(options_.frameTime > 0)) options_.frameTime = 1.0f / 60.0f;
  CreateTarget();
}

HeadlessBackend::~HeadlessBackend() { DestroyTarget(); }

void HeadlessBackend::CreateTarget() {
  constexpr int kMaxSide = 8192;
  // One bad side replaces both: 0x500 becomes 540x960, while 8192x8192 is still accepted.
  if (options_.width <= 0 || options_.height <= 0 || options_.width > kMaxSide || options_.height > kMaxSide) {
    Log::Error("HeadlessBackend: a screen of " + std::to_string(options_.width) + "x" +
               std::to_string(options_.height) + " is not possible; using 540x960");
    options_.width = 540;
    options_.height = 960;
  }
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_RGBA32);
  sdlRenderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  // renderer_ stays null on this path, so IsReady answers false and GetRenderer must not be
  // called.
  if (sdlRenderer_ == nullptr) {
    Log::Error(std::string("HeadlessBackend: no software renderer: ") + SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<Renderer>(sdlRenderer_);
  // Layouts built before the first frame already see this screen.
  Input::Write().SetScreen(PixelSize{options_.width, options_.height}, options_.dpi, SafeArea());
}

void HeadlessBackend::DestroyTarget() {
  // Each layer goes before the one it uses: Renderer, SDL renderer, surface. Nulling the pointers
  // makes a second call harmless, as when the destructor follows a Resize that failed.
  renderer_.reset();
  if (sdlRenderer_ != nullptr) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  sdlRenderer_ = nullptr;
  surface_ = nullptr;
}

void HeadlessBackend::Resize(int width, int height) {
  DestroyTarget();
  options_.width = width;
  options_.height = height;
  CreateTarget();
}

PixelRect HeadlessBackend::SafeArea() const {
  // Both sides must be positive; otherwise the whole current screen counts as safe.
  if (options_.safeArea.width > 0 && options_.safeArea.height > 0) return options_.safeArea;
  return PixelRect{0, 0, options_.width, options_.height};
}

void HeadlessBackend::PollInput(InputState& state, int frame) {
  const PixelSize size{options_.width, options_.height};
  state.SetScreen(size, options_.dpi, SafeArea());
  script_.Apply(frame, state);
}

bool HeadlessBackend::SaveScreenshot(const std::string& path) {
  if (!renderer_) {
    Log::Error("HeadlessBackend: no frame to save as " + path);
    return false;
  }
  return renderer_->SavePng(path);
}

}  // namespace plenora::engine

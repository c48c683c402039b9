/*
 * Connects a platform backend to the engine's frame. Run steps the engine, whose input hook
 * gathers input and whose draw hook renders and presents. The draw hook leaves its duration in
 * drawSeconds_, which Run uses to split the frame's cost.
 */
#include "engine/render/Backend.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/devui/DevUi.h"
#include "engine/input/InputState.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiDrawPass.h"
#include "engine/ui/UiEventSystem.h"

namespace plenora::engine {
namespace {

// Clamps to 0..1 and rounds to nearest: 0.94 gives 239.7, plus 0.5, cut to 240.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

// Both hooks capture this backend, so it must outlive every step of the engine.
void Backend::Attach(Engine& engine) {
  engine.SetInputHook([this] {
    InputState& state = Input::Write();
    state.BeginFrame();
    // frames_ grows only after the step, so the first frame is numbered 1.
    PollInput(state, frames_ + 1);
    if (inputFeed_) inputFeed_(state);
    if (devUi_) devUi_->Frame(state, frameTime_);
    UiEventSystem::Process(state);
  });
  engine.SetDrawHook([this] {
    const auto start = std::chrono::steady_clock::now();
    DrawFrame();
    Present();
    drawSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  });
}

void Backend::DrawFrame() {
  if (!IsReady()) return;
  Renderer& renderer = GetRenderer();
  renderer.ResetStats();
  renderer.Clear(Rgba8{Byte(background_.r), Byte(background_.g), Byte(background_.b), 255});
  stats_ = UiDrawPass::Draw(renderer);
  if (devUi_) devUi_->Draw(renderer);
}

int Backend::Run(Engine& engine, int maxFrames) {
  int stepped = 0;
  while ((maxFrames <= 0 || stepped < maxFrames) && !engine.IsQuitRequested() && !Input::Current().QuitRequested()) {
    frameTime_ = NextFrameTime(engine);
    // Reset so that a step without drawing does not count the previous frame's time.
    drawSeconds_ = 0;
    const auto start = std::chrono::steady_clock::now();
    engine.Step(frameTime_);
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The step includes the draw hook, so drawing is subtracted: 10 ms in total with 4 ms of
    // drawing leaves 6 ms of update.
    timings_ = FrameTimings{static_cast<float>((total - drawSeconds_) * 1000.0), static_cast<float>(drawSeconds_ * 1000.0),
                            IsReady() ? GetRenderer().DrawCalls() : 0, stats_.triangles};
    ++frames_;
    ++stepped;
  }
  return stepped;
}

}  // namespace plenora::engine

#pragma once
// What runs the Engine's frame loop on a platform: it owns the renderer, fills Input::Current()
// at the start of every frame and draws the canvases at its end. Two exist: SdlBackend (a real
// window) and HeadlessBackend (offscreen, fixed frame time, scripted input).
//
// How an app runs the game:
//   engine::Engine engine;                          // the one Engine
//   engine::HeadlessBackend backend({.width = 540, .height = 960});   // or SdlBackend
//   if (!backend.IsReady()) { ...log and exit non-zero... }
//   backend.Attach(engine);                         // sets the engine's input and draw hooks
//   ...register scenes and templates, load the first scene...
//   backend.Run(engine, frames);                    // 0 frames: until the window closes or
//                                                   // Engine::RequestQuit
//   backend.SaveScreenshot("last.png");             // the last frame as PNG
// Headless runs script their input before or during the run: backend.Script().Tap(30, 0, {x, y}).
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiDrawPass.h"

namespace plenora::engine {

class DevUi;
class Engine;
class InputState;
class Renderer;

// What the last frame cost: its update (input, tasks, components, tweens) and its drawing
// (canvases, the panel, presenting) apart, and what the drawing sent to the renderer.
struct FrameTimings {
  float updateMs = 0;
  float drawMs = 0;
  int drawCalls = 0;
  int triangles = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual bool IsReady() const = 0;
  virtual Renderer& GetRenderer() = 0;
  // Writes the frame just drawn as PNG; false (logged) when it cannot.
  virtual bool SaveScreenshot(const std::string& path) = 0;

  // The engine's input hook polls this backend and routes pointers to the UI; its draw hook
  // clears to the background colour, draws every canvas and presents.
  void Attach(Engine& engine);
  // A further input source (the autoplay pilot): writes into each frame's input after the
  // device's own, before the UI sees it.
  void SetInputFeed(std::function<void(InputState&)> feed) { inputFeed_ = std::move(feed); }
  // The developer panel (not owned; nullptr: none): it sees each frame's input after the feed,
  // before the UI, and draws over the canvases.
  virtual void SetDevUi(DevUi* ui) { devUi_ = ui; }
  DevUi* GetDevUi() const { return devUi_; }
  // Steps until quit (window closed, Engine::RequestQuit) or `maxFrames` frames (0: no limit);
  // answers the number of frames stepped.
  int Run(Engine& engine, int maxFrames = 0);
  int FramesStepped() const { return frames_; }

  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(Color color) { background_ = color; }

  // The frame's drawing (what the draw hook does): for tests and for screenshots.
  void DrawFrame();
  const UiDrawStats& LastFrameStats() const { return stats_; }
  const FrameTimings& LastFrameTimings() const { return timings_; }

 protected:
  // Called after the input state's BeginFrame with the number of the frame about to run (from 1).
  virtual void PollInput(InputState& state, int frame) = 0;
  // The frame time to step with; real backends measure (and may wait for the frame rate here).
  virtual float NextFrameTime(const Engine& engine) = 0;
  virtual void Present() = 0;

 private:
  std::function<void(InputState&)> inputFeed_;
  DevUi* devUi_ = nullptr;
  float frameTime_ = 0;  // the step about to run, for the panel's clock
  Color background_{0.94f, 0.95f, 0.96f, 1.0f};  // the calm, soft default background
  int frames_ = 0;
  UiDrawStats stats_;
  FrameTimings timings_;
  double drawSeconds_ = 0;  // of the frame being stepped
};

}  // namespace plenora::engine

#pragma once
// Tracks the fingers (or the mouse) that went down on the board, runs the press, pan and scale
// recognizers and turns them into puzzle actions: selecting a vertex, dragging a line, removing
// a vertex's lines by a double tap, panning and pinch-zooming. Kinds of input are switched off
// by counted block requests. On desktops the mouse wheel zooms at the cursor and keys give undo
// (Ctrl+Z), a hint (H) and zoom (+ and -) through the gameplay buttons.
#include <map>
#include <vector>

#include "board/gestures/PanGestureRecognizer.h"
#include "board/gestures/PressGestureRecognizer.h"
#include "board/gestures/ScaleGestureRecognizer.h"
#include "board/input/PuzzleInputState.h"
#include "engine/core/Component.h"

namespace plenora {

class PuzzleController;
class PuzzleVertexView;

class PuzzleInput : public engine::Component {
 public:
  static constexpr float DoubleTapThreshold = 0.25f;
  static constexpr int MousePointerId = 2147483646;
  static constexpr int SecondMousePointerId = 2147483645;
  // Zoom units per wheel step; the wheel zooms about the cursor.
  float wheelZoomStep = 0.25f;

  PuzzleInput();

  PuzzleInputState State() const { return state; }
  PressGestureRecognizer& PressRecognizer() { return pressRecognizer; }
  PanGestureRecognizer& PanRecognizer() { return panRecognizer; }
  ScaleGestureRecognizer& ScaleRecognizer() { return scaleRecognizer; }

  void RequestBlock(std::initializer_list<PuzzleInputType> inputTypes);
  void RequestUnblock(std::initializer_list<PuzzleInputType> inputTypes);
  void RequestBlock();
  void RequestUnblock();
  bool IsBlocked(PuzzleInputType inputType) const;
  int BlockCount(PuzzleInputType inputType) const { return blockRequests.at(inputType); }
  // Keys and the wheel act on the board only while no screen or panel covers it and no kind of
  // input is blocked (a moving camera, a tutorial, the auto player).
  bool AreShortcutsAvailable() const;

  // The frame step, also callable by tests with a prepared input state.
  void Step();

 protected:
  void Awake() override;
  void Update(float) override { Step(); }
  void OnDestroy() override;

 private:
  void State(PuzzleInputState value);
  bool IsPressAvailable() const;
  bool IsPanAvailable() const;
  bool IsScaleAvailable() const;
  bool IsValidPoint(engine::Vec2 screenPoint) const;
  void ValidateBlocks();
  void UpdateTouchPointers();
  void UpdateMousePointers();
  GesturePointerPtr FetchPointer(int id);
  void DropPointer(int id);
  void DropAllPointers();
  void HandleDesktopShortcuts(PuzzleController& controller);
  void Deselect(PuzzleVertexView* vertex);
  bool TryGetVertex(engine::Vec2 screenPoint, PuzzleVertexView*& vertex) const;

  void OnPressStateUpdated(PressGestureRecognizer& recognizer);
  void OnPanStateUpdated(PanGestureRecognizer& recognizer);
  void OnScaleStateUpdated(ScaleGestureRecognizer& recognizer);
  void CheckDoubleTap(engine::Vec2 point);
  void PressStart(engine::Vec2 point);
  void PressEnd();
  void PanStart(engine::Vec2 point);
  void PanUpdate(engine::Vec2 position, engine::Vec2 delta);
  void PanEnd(engine::Vec2 position);
  void ScaleStart();
  void ScaleEnd();

  PuzzleController* Controller() const;

  std::map<int, GesturePointerPtr> pointersLookup;
  std::map<PuzzleInputType, int> blockRequests;
  GesturePointerList pointers;
  PuzzleVertexView* selectedVertex = nullptr;
  PuzzleVertexView* lastTouchedVertex = nullptr;
  PuzzleInputState state = PuzzleInputState::None;
  // Game-clock seconds of the last press on a vertex; the double tap is timed on the frames played,
  // so the same input gives the same run however fast the frames go. Negative: no press to pair.
  double lastPressTime = -1.0;
  PressGestureRecognizer pressRecognizer;
  PanGestureRecognizer panRecognizer{0.05f};
  ScaleGestureRecognizer scaleRecognizer{0.1f};
  bool registered = false;
};

}  // namespace plenora

/*
 * Turns touch or mouse input into puzzle actions: selecting vertices, drawing connections, moving
 * and zooming the board, clearing a vertex by double tap, and shortcut keys. Step drives a frame:
 * it applies the block counters, refreshes the tracked pointers, handles the shortcuts, then feeds
 * the pointers to the press, pan and scale recognizers. Their state changes come back through the
 * listeners added in Awake, which call the puzzle controller. The gestures share `state`,
 * selectedVertex and lastTouchedVertex: a pan can take over from a press, and a pinch from either.
 * When a gesture ends, recognizers are reset for the next one unless their input types are
 * blocked.
 */
#include "board/input/PuzzleInput.h"

#include <algorithm>

#include "board/buttons/HintButton.h"
#include "board/buttons/UndoButton.h"
#include "board/buttons/ZoomButton.h"
#include "board/controller/PuzzleController.h"
#include "board/elements/PuzzleVertexView.h"
#include "board/input/PuzzleInputEvents.h"
#include "board/view/PuzzleView.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"
#include "frame/director/Director.h"
#include "frame/events/EventBus.h"
#include "frame/services/ServiceDescriptor.h"
#include "frame/ui/dialogs/UIDialogs.h"
#include "progress/Inventory.h"
#include "puzzle/model/Puzzle.h"
#include "puzzle/model/PuzzleVertex.h"
#include "services/channel/KivAdsManager.h"

namespace plenora {

namespace {
// The constructor and the block calls without arguments walk this list. A type left out would
// start without a counter, and IsBlocked would throw for it.
constexpr PuzzleInputType kAllTypes[] = {PuzzleInputType::Connection, PuzzleInputType::DoubleTap,
                                         PuzzleInputType::Movement, PuzzleInputType::Zoom};

bool IsRunning(GestureState s) { return s == GestureState::Began || s == GestureState::Executing; }

// A key presses a button only when a tap on it would reach it: shown, interactable, and not
// covered by a screen or a tutorial's dimming background.
bool IsTappable(const engine::Node& node) {
  if (!node.ActiveInHierarchy()) return false;
  auto* canvas = node.GetComponentInParent<engine::Canvas>();
  canvas = canvas ? canvas->RootCanvas() : nullptr;
  if (!canvas) return false;
  const auto& t = node.Transform();
  // Only the centre of the rect is tested, so a cover that leaves the centre free does not stop
  // the key.
  const engine::RaycastResult hit =
      engine::Raycaster::RaycastTop(canvas->WorldToScreen(t.TransformPoint(t.GetRect().Center())));
  return hit.node && hit.interactable && hit.node->IsChildOf(&node);
}

// Looks the service up anew on each call and gives null without a container, so callers check the
// result each time instead of keeping it.
template <class T>
T* Service() {
  auto* container = Director::Container();
  return container ? container->GetService<T>() : nullptr;
}
}  // namespace

PuzzleInput::PuzzleInput() {
  // IsBlocked reads with at(), which throws on a missing key, so the counters must exist before
  // the first query.
  for (PuzzleInputType type : kAllTypes) blockRequests[type] = 0;
}

void PuzzleInput::Awake() {
  if (auto* container = Director::Container()) {
    ServiceContainerExtension::CreateServiceDescriptor(*container, this).BindTo<PuzzleInput>().Add();
    // Remembered so that OnDestroy removes the service only if it was really added here; the
    // container may be absent at either moment.
    registered = true;
  }
  pressRecognizer.AddOnStateUpdatedListener(this, &PuzzleInput::OnPressStateUpdated);
  panRecognizer.AddOnStateUpdatedListener(this, &PuzzleInput::OnPanStateUpdated);
  scaleRecognizer.AddOnStateUpdatedListener(this, &PuzzleInput::OnScaleStateUpdated);
}

void PuzzleInput::OnDestroy() {
  pressRecognizer.RemoveOnStateUpdatedListener(this, &PuzzleInput::OnPressStateUpdated);
  panRecognizer.RemoveOnStateUpdatedListener(this, &PuzzleInput::OnPanStateUpdated);
  scaleRecognizer.RemoveOnStateUpdatedListener(this, &PuzzleInput::OnScaleStateUpdated);
  if (auto* container = Director::Container(); container && registered) container->RemoveService(this);
  registered = false;
}

PuzzleController* PuzzleInput::Controller() const { return Service<PuzzleController>(); }

void PuzzleInput::State(PuzzleInputState value) {
  // Writing the same value again publishes nothing, unlike a recognizer's state, which notifies on
  // every write.
  if (value == state) return;
  const PuzzleInputState previous = state;
  // Stored before publishing, so a handler that asks for the state already reads the new one.
  state = value;
  if (auto* bus = Director::EventBus()) bus->Publish(PuzzleInputStateChangedEvent(previous, value));
}

// --- blocking ---

void PuzzleInput::RequestBlock(std::initializer_list<PuzzleInputType> inputTypes) {
  // Requests are counted, so independent callers can overlap: after two blocks and one unblock the
  // count is 1 and the type stays blocked.
  for (PuzzleInputType type : inputTypes) ++blockRequests[type];
}

void PuzzleInput::RequestUnblock(std::initializer_list<PuzzleInputType> inputTypes) {
  // Must pair with an earlier block of the same types. The count has no floor: from -1, the next
  // block would only reach 0 and block nothing.
  for (PuzzleInputType type : inputTypes) --blockRequests[type];
}

void PuzzleInput::RequestBlock() {
  for (PuzzleInputType type : kAllTypes) ++blockRequests[type];
}

void PuzzleInput::RequestUnblock() {
  for (PuzzleInputType type : kAllTypes) --blockRequests[type];
}

bool PuzzleInput::IsBlocked(PuzzleInputType inputType) const { return blockRequests.at(inputType) > 0; }

bool PuzzleInput::IsPressAvailable() const {
  // A press serves both connecting and double taps, so it is unavailable only when both are
  // blocked. With just Connection blocked, a double tap still works.
  return !IsBlocked(PuzzleInputType::Connection) || !IsBlocked(PuzzleInputType::DoubleTap);
}
bool PuzzleInput::IsPanAvailable() const {
  return !IsBlocked(PuzzleInputType::Connection) || !IsBlocked(PuzzleInputType::Movement);
}
bool PuzzleInput::IsScaleAvailable() const { return !IsBlocked(PuzzleInputType::Zoom); }

void PuzzleInput::ValidateBlocks() {
  const bool connection = IsBlocked(PuzzleInputType::Connection);
  // Canceled is also where a blocked recognizer waits: it takes no further steps there, and the
  // first call after the block is lifted resets it to Possible. Cancel() notifies at once, so the
  // matching end handler runs inside this method.
  if (pressRecognizer.State() == GestureState::Canceled) {
    if (!(connection && IsBlocked(PuzzleInputType::DoubleTap))) pressRecognizer.Reset();
  } else if (connection && IsBlocked(PuzzleInputType::DoubleTap)) {
    pressRecognizer.Cancel();
  }

  if (panRecognizer.State() == GestureState::Canceled) {
    if (!(connection && IsBlocked(PuzzleInputType::Movement))) panRecognizer.Reset();
  } else {
    if (connection && IsBlocked(PuzzleInputType::Movement)) panRecognizer.Cancel();
    // Covers a block on only the action in progress. PanEnd runs inside Cancel() and normally sets
    // the state back to None, so the Moving check below then no longer applies; as Movement is
    // still allowed, PanEnd also resets the recognizer for a new drag.
    if (state == PuzzleInputState::Connecting && connection) panRecognizer.Cancel();
    if (state == PuzzleInputState::Moving && IsBlocked(PuzzleInputType::Movement)) panRecognizer.Cancel();
  }

  if (scaleRecognizer.State() == GestureState::Canceled) {
    if (!IsBlocked(PuzzleInputType::Zoom)) scaleRecognizer.Reset();
  } else if (IsBlocked(PuzzleInputType::Zoom)) {
    scaleRecognizer.Cancel();
  }
}

// --- pointers ---

bool PuzzleInput::IsValidPoint(engine::Vec2 screenPoint) const {
  const engine::RaycastResult hit = engine::Raycaster::RaycastTop(screenPoint);
  // The topmost hit must be this very node. Anything that catches the raycast above it, even a
  // child, keeps a new pointer from starting here.
  return hit.node != nullptr && hit.node == GetNode();
}

GesturePointerPtr PuzzleInput::FetchPointer(int id) {
  auto it = pointersLookup.find(id);
  if (it != pointersLookup.end()) return it->second;
  auto pointer = std::make_shared<GesturePointerData>(id);
  // The list and the lookup hold the same object and must change together. The list keeps the
  // order of arrival, which matters to recognizers that take the first fitting pointer.
  pointers.push_back(pointer);
  pointersLookup[id] = pointer;
  return pointer;
}

void PuzzleInput::DropPointer(int id) {
  auto it = pointersLookup.find(id);
  if (it == pointersLookup.end()) return;
  // A recognizer may still hold this pointer as its target after it leaves both containers; the
  // Canceled state is how it learns that the pointer is gone.
  it->second->Cancel();
  std::erase_if(pointers, [id](const GesturePointerPtr& p) { return p->ID == id; });
  pointersLookup.erase(it);
}

void PuzzleInput::DropAllPointers() {
  for (auto& p : pointers) p->Cancel();
  pointers.clear();
  pointersLookup.clear();
}

void PuzzleInput::UpdateTouchPointers() {
  std::vector<int> live;
  for (const engine::Touch& touch : engine::Input::Current().Touches()) {
    if (!pointersLookup.contains(touch.fingerId)) {
      const bool down = touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved ||
                        touch.phase == engine::TouchPhase::Stationary;
      // Checked only while the finger is untracked. One that went down on a button may join later
      // by sliding onto the board, and a tracked one may leave the board without losing its drag.
      if (down && !IsValidPoint(touch.position)) continue;
    }
    GesturePointerPtr pointer = FetchPointer(touch.fingerId);
    pointer->HandleTouch(touch);
    if (pointer->State == GesturePointerState::Began || pointer->State == GesturePointerState::Moved ||
        pointer->State == GesturePointerState::Stationary)
      live.push_back(touch.fingerId);
  }
  // Collected first, because DropPointer erases from the map being walked. A lifted finger is
  // dropped in the same frame, so recognizers see it as Canceled rather than Ended; the listeners
  // treat both alike.
  std::vector<int> gone;
  for (const auto& [id, pointer] : pointersLookup)
    if (std::find(live.begin(), live.end(), id) == live.end()) gone.push_back(id);
  for (int id : gone) DropPointer(id);
}

void PuzzleInput::UpdateMousePointers() {
  const auto& input = engine::Input::Current();
  using engine::Key;
  using engine::MouseButton;
  const bool leftDown = input.GetMouseButtonDown(MouseButton::Left);
  // The frame of the press counts as held even if the button already reads as up.
  const bool leftHeld = leftDown || input.GetMouseButton(MouseButton::Left);
  const bool ctrlDown = input.GetKeyDown(Key::LeftControl);
  const bool ctrlHeld = ctrlDown || input.GetKey(Key::LeftControl);
  const engine::Vec2 position = input.MousePosition();

  if (ctrlDown && leftHeld && !IsValidPoint(position)) return;
  if (ctrlHeld && leftHeld) {
    FetchPointer(SecondMousePointerId)->HandleMouse(leftDown, leftHeld, position, SecondMousePointerId);
  } else {
    DropPointer(SecondMousePointerId);
  }
  // With Control held the first mouse pointer is neither fed nor dropped: it rests at its last
  // place while the second one moves, so a single mouse can supply the pair a pinch needs.
  if (ctrlHeld) return;
  if (leftDown && !IsValidPoint(position)) return;
  if (leftHeld) {
    FetchPointer(MousePointerId)->HandleMouse(leftDown, leftHeld, position, MousePointerId);
  } else {
    DropPointer(MousePointerId);
  }
}

// --- frame ---

void PuzzleInput::Step() {
  PuzzleController* controller = Controller();
  if (!controller) return;
  // Blocks come first, so a gesture that has just been blocked is ended before this frame's
  // samples reach it.
  ValidateBlocks();
  if (engine::Input::Current().MousePresent()) {
    UpdateMousePointers();
  } else {
    UpdateTouchPointers();
  }
  HandleDesktopShortcuts(*controller);
  // Press goes before pan: it sets selectedVertex and the Selecting state, which PanStart picks up
  // when the same pointer turns into a drag.
  pressRecognizer.Update(pointers);
  panRecognizer.Update(pointers);
  scaleRecognizer.Update(pointers);
}

bool PuzzleInput::AreShortcutsAvailable() const {
  if (UIDialogs::IsAnyOpen()) return false;
  // Stricter than the gestures: a block on any one type turns off all shortcuts, undo and hint
  // included.
  return std::none_of(blockRequests.begin(), blockRequests.end(), [](const auto& entry) { return entry.second > 0; });
}

void PuzzleInput::HandleDesktopShortcuts(PuzzleController& controller) {
  if (!AreShortcutsAvailable()) return;
  const auto& input = engine::Input::Current();
  using engine::Key;
  const float wheel = input.MouseWheel().y;
  // Zooms only while no gesture is active, so the wheel cannot shift the board under a line being
  // drawn.
  if (wheel != 0.0f && !IsBlocked(PuzzleInputType::Zoom) && state == PuzzleInputState::None &&
      IsValidPoint(input.MousePosition())) {
    if (PuzzleView* view = controller.View()) {
      view->ZoomAt(wheel * wheelZoomStep, input.MousePosition());
      // The wheel is the desktop's pinch.
      if (auto* inventory = Director::Inventory(); inventory && controller.Data())
        inventory->IncreaseLevelTotalZoomsFingers(controller.LevelID(), true);
    }
  }
  if (input.IsControlHeld() && input.GetKeyDown(Key::Z)) {
    if (auto* undo = Service<UndoButton>(); undo && undo->IsInteractable() && IsTappable(*undo->GetNode())) undo->Click();
  }
  if (!input.IsControlHeld() && input.GetKeyDown(Key::H)) {
    if (auto* hint = Service<HintButton>(); hint && hint->IsInteractable() && IsTappable(*hint->GetNode())) hint->Click();
  }
  if (auto* zoom = Service<ZoomButton>(); zoom && zoom->IsInteractable()) {
    // Plus and minus are each tested against their own button, since one can be hidden or covered
    // while the other is not.
    if (input.GetKeyDown(Key::Plus) && zoom->increaseButton && IsTappable(*zoom->increaseButton->GetNode()))
      zoom->ZoomIn();
    if (input.GetKeyDown(Key::Minus) && zoom->decreaseButton && IsTappable(*zoom->decreaseButton->GetNode()))
      zoom->ZoomOut();
  }
}

bool PuzzleInput::TryGetVertex(engine::Vec2 screenPoint, PuzzleVertexView*& vertex) const {
  // Cleared first, so a miss never leaves an old vertex in the caller's variable. PressStart and
  // PanStart rely on this when they pass selectedVertex itself.
  vertex = nullptr;
  PuzzleController* controller = Controller();
  return controller && controller->TryGetVertex(screenPoint, vertex);
}

void PuzzleInput::Deselect(PuzzleVertexView* vertex) {
  if (vertex) vertex->TryDeselect();
}

// --- press ---

void PuzzleInput::OnPressStateUpdated(PressGestureRecognizer& recognizer) {
  switch (recognizer.State()) {
    case GestureState::Began:
      // Must run before PressStart, which overwrites lastTouchedVertex. The other way round, a tap
      // on A and a quick tap on B would compare B with itself, using A's time, and count as a
      // double tap.
      CheckDoubleTap(recognizer.Position());
      PressStart(recognizer.Position());
      break;
    case GestureState::Ended:
    case GestureState::Canceled:
    case GestureState::Failed:
      PressEnd();
      break;
    // Reset() notifies too, with Possible. It has to end up here without effect, because PressEnd
    // calls it from inside this handler.
    default:
      break;
  }
}

void PuzzleInput::CheckDoubleTap(engine::Vec2 point) {
  if (IsBlocked(PuzzleInputType::DoubleTap)) return;
  if (state != PuzzleInputState::None && state != PuzzleInputState::Selecting) return;
  PuzzleVertexView* vertex = nullptr;
  if (!TryGetVertex(point, vertex)) {
    lastTouchedVertex = nullptr;
    lastPressTime = -1.0;
    return;
  }
  const engine::Engine* engine = engine::Engine::Current();
  const double current = engine ? engine->UnscaledTimeSinceStart() : 0.0;
  // A little slack for the float frame times adding up to the threshold.
  const bool inTime = lastPressTime >= 0.0 && current - lastPressTime <= DoubleTapThreshold + 1e-4;
  if (lastTouchedVertex == vertex && inTime) {
    PuzzleController* controller = Controller();
    if (controller && controller->Data() && vertex->Data()) controller->Data()->RemoveActiveConnections(*vertex->Data());
    lastTouchedVertex = nullptr;
    // PressStart runs right after this and may set lastTouchedVertex again, so it is the -1 that
    // makes a third quick tap count as a first one.
    lastPressTime = -1.0;
    KivAdsManager::showInterstitial(KivAdsManager::restart_game);
    return;
  }
  lastTouchedVertex = vertex;
  lastPressTime = current;
}

void PuzzleInput::PressStart(engine::Vec2 point) {
  if (!IsPressAvailable() || state != PuzzleInputState::None) return;
  if (!TryGetVertex(point, selectedVertex)) return;
  selectedVertex->TrySelect();
  State(PuzzleInputState::Selecting);
  lastTouchedVertex = selectedVertex;
}

void PuzzleInput::PressEnd() {
  // Once a drag has gone on to Connecting, selectedVertex belongs to it and PanEnd lets it go;
  // releasing it here would cut the connection off from its start.
  if (state != PuzzleInputState::Selecting) return;
  Deselect(selectedVertex);
  selectedVertex = nullptr;
  if (IsRunning(panRecognizer.State()) || IsRunning(scaleRecognizer.State())) return;
  if (IsPressAvailable()) pressRecognizer.Reset();
  State(PuzzleInputState::None);
}

// --- pan ---

void PuzzleInput::OnPanStateUpdated(PanGestureRecognizer& recognizer) {
  switch (recognizer.State()) {
    // Uses the place where the finger went down, not where it passed the drag threshold, so the
    // drag starts from the vertex first touched.
    case GestureState::Began: PanStart(recognizer.InitialPosition()); break;
    case GestureState::Executing: PanUpdate(recognizer.Position(), recognizer.Delta()); break;
    case GestureState::Ended:
    case GestureState::Canceled:
    case GestureState::Failed: PanEnd(recognizer.Position()); break;
    default: break;
  }
}

void PuzzleInput::PanStart(engine::Vec2 point) {
  if (!IsPanAvailable()) return;
  if (state != PuzzleInputState::None && state != PuzzleInputState::Selecting) return;
  // A drag breaks a double tap: with no last vertex, the next press can only count as a first tap.
  lastTouchedVertex = nullptr;
  PuzzleInputState next = PuzzleInputState::Moving;
  // The vertex chosen by the press wins; the lookup runs only when there is none. A drag becomes a
  // connection if that vertex is available, has lines left and Connection is not blocked.
  // Otherwise it moves the board.
  const bool found = selectedVertex != nullptr || TryGetVertex(point, selectedVertex);
  if (found && !IsBlocked(PuzzleInputType::Connection) && selectedVertex->Data() && selectedVertex->Data()->IsAvailable())
    next = selectedVertex->Data()->CurrentConnectionsLeft() > 0 ? PuzzleInputState::Connecting : PuzzleInputState::Moving;
  State(next);
  if (next != PuzzleInputState::Connecting) return;
  selectedVertex->TrySelect();
  lastTouchedVertex = selectedVertex;
  if (PuzzleController* controller = Controller()) controller->StartConnection(selectedVertex, point);
}

void PuzzleInput::PanUpdate(engine::Vec2 position, engine::Vec2 delta) {
  PuzzleController* controller = Controller();
  if (!controller) return;
  if (state == PuzzleInputState::Moving) {
    controller->MoveDelta(delta);
    return;
  }
  if (state != PuzzleInputState::Connecting) return;
  controller->UpdateConnection(selectedVertex, position);
  PuzzleVertexView* vertex = nullptr;
  if (TryGetVertex(position, vertex) && vertex->Data() && vertex->Data()->IsAvailable() &&
      vertex->Data()->CurrentConnectionsLeft() > 0) {
    // During a connection lastTouchedVertex is the highlighted target. Dragging from A over B to C
    // deselects B on reaching C, and C on reaching empty space, while A stays selected throughout.
    if (lastTouchedVertex != vertex && lastTouchedVertex != selectedVertex) Deselect(lastTouchedVertex);
    vertex->TrySelect();
    lastTouchedVertex = vertex;
  } else {
    if (lastTouchedVertex != selectedVertex) Deselect(lastTouchedVertex);
    lastTouchedVertex = nullptr;
  }
}

void PuzzleInput::PanEnd(engine::Vec2 position) {
  if (state == PuzzleInputState::Connecting) {
    Deselect(selectedVertex);
    Deselect(lastTouchedVertex);
    // Kept in a local, so both members are already null when the controller finishes the
    // connection.
    PuzzleVertexView* start = selectedVertex;
    selectedVertex = nullptr;
    lastTouchedVertex = nullptr;
    if (PuzzleController* controller = Controller()) controller->EndConnection(start, position);
  } else if (state != PuzzleInputState::Moving) {
    // A pan that failed before it began (found while its pointer rested) would otherwise keep
    // its old pointer and never drag again.
    if (!panRecognizer.IsRecognitionAvailable() && IsPanAvailable() && !IsRunning(scaleRecognizer.State()))
      panRecognizer.Reset();
    return;
  }
  // A running pinch keeps the state and the recognizers; ScaleEnd resets them when it is over.
  if (IsRunning(scaleRecognizer.State())) return;
  if (IsPressAvailable()) pressRecognizer.Reset();
  if (IsPanAvailable()) panRecognizer.Reset();
  State(PuzzleInputState::None);
}

// --- pinch ---

void PuzzleInput::OnScaleStateUpdated(ScaleGestureRecognizer& recognizer) {
  switch (recognizer.State()) {
    case GestureState::Began: ScaleStart(); break;
    case GestureState::Executing:
      if (!IsBlocked(PuzzleInputType::Zoom)) {
        if (PuzzleController* controller = Controller()) controller->ZoomDelta(recognizer.DeltaScale);
      }
      break;
    case GestureState::Ended:
    case GestureState::Canceled:
    case GestureState::Failed: ScaleEnd(); break;
    default: break;
  }
}

void PuzzleInput::ScaleStart() {
  if (IsBlocked(PuzzleInputType::Zoom) || state == PuzzleInputState::Zooming) return;
  // A second finger can land in the middle of a drag, so the line being drawn is ended and both
  // highlights are cleared before zooming starts.
  if (PuzzleController* controller = Controller()) controller->EndConnection();
  Deselect(selectedVertex);
  Deselect(lastTouchedVertex);
  selectedVertex = nullptr;
  lastTouchedVertex = nullptr;
  // From here PressEnd, PanUpdate and PanEnd find a state that is not theirs and leave the board
  // alone until the pinch ends.
  State(PuzzleInputState::Zooming);
}

void PuzzleInput::ScaleEnd() {
  if (!IsBlocked(PuzzleInputType::Zoom)) {
    if (PuzzleController* controller = Controller()) controller->ZoomDelta(scaleRecognizer.DeltaScale);
  }
  State(PuzzleInputState::None);
  // Forgets both fingers, so the leftover one does not carry its old start point into a new drag.
  // If it is still down over the board, the next Step gives it a new pointer.
  DropAllPointers();
  // Only recognizers whose types are free are reset here; for a blocked one ValidateBlocks does it
  // once the block is lifted.
  if (IsPressAvailable()) pressRecognizer.Reset();
  if (IsPanAvailable()) panRecognizer.Reset();
  if (!IsBlocked(PuzzleInputType::Zoom)) scaleRecognizer.Reset();
}

}  // namespace plenora

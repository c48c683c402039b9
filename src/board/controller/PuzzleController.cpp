/*
 * Joins one level's puzzle model to its view and to the rest of the game. Initialize loads the
 * level, builds the model, registers the controller and subscribes to the bus; OnDestroy takes
 * this back. Drawn lines reach the model through the connection methods, and its answer decides
 * which sound and statistics follow, while camera calls go to the view. A mark for changed lines
 * lets LateUpdate save at most once per frame. Before loading, or without a view, calls do nothing
 * or answer false, null, zero or empty.
 */
#include "board/controller/PuzzleController.h"

#include <algorithm>
#include <exception>

#include "board/controller/GameplayPuzzleServices.h"
#include "board/controller/PuzzleAutoPlayer.h"
#include "board/elements/PuzzleVertexView.h"
#include "board/input/PuzzleInputEvents.h"
#include "board/view/PuzzleView.h"
#include "engine/core/Node.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/Canvas.h"
#include "frame/director/Director.h"
#include "frame/events/EventBusExtension.h"
#include "frame/services/ServiceDescriptor.h"
#include "progress/Inventory.h"
#include "puzzle/model/Puzzle.h"
#include "puzzle/model/PuzzleEvents.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/audio/SoundsManager.h"
#include "services/audio/VibrationManager.h"

namespace plenora {

namespace {
void PlaySound(const char* key) {
  if (auto* sounds = Director::Sounds()) sounds->PlaySound(key);
}
}  // namespace

PuzzleController::PuzzleController()
    : resources(std::make_unique<PuzzleResourcesManager>(engine::Platform::Assets())),
      services(std::make_unique<GameplayPuzzleServices>()) {}

PuzzleController::~PuzzleController() = default;

PuzzleView* PuzzleController::View() {
  // A handle: the view may go before the controller (removed on its own, or with its node).
  if (!view.Get() && GetNode()) view = GetNode()->GetComponentInChildren<PuzzleView>(true);
  return view.Get();
}

engine::Canvas* PuzzleController::GetCanvas() {
  if (!canvas && GetNode()) {
    // The root canvas is cached once found; until then each call searches again.
    if (auto* c = GetNode()->GetComponentInParent<engine::Canvas>()) canvas = c->RootCanvas();
  }
  return canvas;
}

int PuzzleController::TrianglesLeft() const { return data ? data->TrianglesLeftToComplete() : 0; }

// The order matters: levelID is set before the model that takes it, and the controller is in the
// container before PuzzleStartedEvent goes out, so listeners can already look it up.
engine::Task<LoadStatus> PuzzleController::Initialize(LevelPreset levelPreset) {
  const LoadStatus status = co_await resources->LoadAllResources(levelPreset);
  // A load that reports success but leaves no puzzle also counts as failed. Nothing has been
  // registered or subscribed by then.
  if (status != LoadStatus::Succeeded || !resources->Puzzle()) co_return LoadStatus::Failed;
  levelID = levelPreset.ID();
  PuzzleView* board = View();
  if (board) board->MaxZoom(resources->Puzzle()->maxZoom);
  auto* inventory = Director::Inventory();
  if (board && inventory && !inventory->IsTutorialComplete("onboarding")) {
    // Room for the onboarding messages under the board.
    auto& t = board->Transform();
    // The height alone shrinks: a size delta of (0, 0) becomes (0, -300).
    t.SetSizeDelta(t.SizeDelta() - engine::Vec2{0.0f, 300.0f});
  }
  // The model gets a bare pointer to services, so services must outlive data.
  data = std::make_unique<Puzzle>(*resources->Puzzle(), levelID, services.get());
  if (auto* container = Director::Container()) {
    ServiceContainerExtension::CreateServiceDescriptor(*container, this).BindTo<PuzzleController>().Add();
    registered = true;
  }
  data->Initialize();
  if (auto* bus = Director::EventBus()) {
    bus->Publish(PuzzleStartedEvent{});
    EventBusExtension::SubscribeAssignable(*bus, this, &PuzzleController::OnInputStateChanged);
    EventBusExtension::SubscribeAssignable(*bus, this, &PuzzleController::OnLinesChanged);
    EventBusExtension::SubscribeAssignable(*bus, this, &PuzzleController::OnLinesRemoved);
    EventBusExtension::SubscribeAssignable(*bus, this, &PuzzleController::OnSegmentOpened);
    subscribed = true;
  }
  if (PuzzleAutoPlayer::playEveryLevel()) {
    // Not awaited: the walk waits for the playground, which waits for Initialize to return.
    StartTask(
        [this]() -> engine::Task<void> {
          // The playground loading this level becomes current once Initialize has answered; a
          // frame later the walk can link to its cancellation.
          co_await engine::NextFrame();
          co_await autoPlayer.Activate(LifetimeToken());
        },
        "auto player");
  }
  co_return LoadStatus::Succeeded;
}

void PuzzleController::OnDestroy() {
  // Stopped first, so the walk is cancelled before the last lines are saved and the controller
  // leaves the container.
  autoPlayer.Deactivate();
  SaveOpenSegmentLines();  // a line drawn in the frame the player left
  auto* bus = Director::EventBus();
  // Published while the controller is still subscribed and in the container, and only if a model
  // was built.
  if (bus && data) bus->Publish(PuzzleDestroyedEvent{});
  if (bus && subscribed) {
    EventBusExtension::UnsubscribeAssignable(*bus, this, &PuzzleController::OnInputStateChanged);
    EventBusExtension::UnsubscribeAssignable(*bus, this, &PuzzleController::OnLinesChanged);
    EventBusExtension::UnsubscribeAssignable(*bus, this, &PuzzleController::OnLinesRemoved);
    EventBusExtension::UnsubscribeAssignable(*bus, this, &PuzzleController::OnSegmentOpened);
  }
  subscribed = false;
  if (auto* container = Director::Container(); container && registered) container->RemoveService(this);
  registered = false;
}

void PuzzleController::LateUpdate(float) { SaveOpenSegmentLines(); }

void PuzzleController::SaveOpenSegmentLines() {
  if (!linesChanged || !data || !data->IsInitialized()) return;
  // A finished segment is saved by its count, and a finished picture by its completion; lines
  // written then would bring back what the next segment (or the map) must not show.
  if (data->IsComplete() || data->IsSegmentComplete()) return;
  // Cleared before the write, so a save that throws is not repeated and logged every frame. The
  // returns above leave the mark as it is.
  linesChanged = false;
  auto* inventory = Director::Inventory();
  if (!inventory) return;
  // An exception must not escape: OnDestroy calls this before it unsubscribes and leaves the
  // container.
  try {
    inventory->LevelOpenSegmentLines(levelID, data->OpenSegmentLines(), true);
  } catch (const std::exception& e) {
    // The lines stay in memory; the next change (or the next save that succeeds) writes them.
    engine::Log::Error("[PuzzleController] the open lines of " + levelID + " could not be saved: " + e.what());
  }
}

void PuzzleController::OnInputStateChanged(const PuzzleInputStateChangedEvent& e) {
  // Counts entries into the zooming state, not its length; the zoom buttons keep their own count
  // in ZoomButton::Apply.
  if (e.NewState != PuzzleInputState::Zooming) return;
  if (auto* inventory = Director::Inventory(); inventory && data) inventory->IncreaseLevelTotalZoomsFingers(levelID, true);
}

// --- drawing ---

void PuzzleController::StartConnection(PuzzleVertexView* startVertex, engine::Vec2 screenPoint) {
  PuzzleView* board = View();
  if (!board || !startVertex) return;
  engine::Vec2 local;
  if (!board->TryGetLocalPoint(screenPoint, local)) local = {};
  board->AddLine(0, startVertex->LocalPosition(), local);
}

void PuzzleController::UpdateConnection(PuzzleVertexView* startVertex, engine::Vec2 screenPoint) {
  PuzzleView* board = View();
  if (!board || !startVertex) return;
  engine::Vec2 local;
  if (!board->TryGetLocalPoint(screenPoint, local)) local = {};
  board->UpdateLine(0, startVertex->LocalPosition(), local);
}

void PuzzleController::EndConnection() {
  if (PuzzleView* board = View()) board->RemoveLine(0);
}

void PuzzleController::EndConnection(PuzzleVertexView* startVertex, engine::Vec2 screenPoint) {
  // Removed before the checks, so the dragged line disappears whichever way this method returns.
  EndConnection();
  PuzzleVertexView* endVertex = nullptr;
  // Letting go over empty space or over the starting vertex is a cancelled drag: no sound and no
  // error counted.
  if (!startVertex || !data || !TryGetVertex(screenPoint, endVertex) || endVertex == startVertex) return;
  PuzzleVertex* a = startVertex->Data();
  PuzzleVertex* b = endVertex->Data();
  // An end vertex that is unavailable or full, or a line that already exists, ends silently too.
  // Only what gets past here can count as a wrong line.
  if (!a || !b || !b->IsAvailable() || b->CurrentConnectionsLeft() <= 0 || data->IsConnectionExists(*a, *b)) return;
  // Asked before the line exists: afterwards its segment may already be complete.
  const bool wanted = data->IsConnectionRequiredAndAvailable(*a, *b);
  auto* inventory = Director::Inventory();
  if (data->TryAddConnection(*a, *b, Puzzle::ConnectionChecks::All())) {
    PlaySound("correct");
    VibrationManager::Play(VibrationType::Light);
    // The model can accept a line that is not a required one. It sounds like a right one, but goes
    // into a separate count from the refused lines below.
    if (!wanted && inventory) inventory->IncreaseLevelTotalCompletedLinesErrors(levelID, true);
    return;
  }
  PlaySound("incorrect");
  VibrationManager::Play(VibrationType::Failure);
  startVertex->HighlightIncorrectConnection();
  endVertex->HighlightIncorrectConnection();
  if (inventory) inventory->IncreaseLevelTotalWrongLinesErrors(levelID, true);
  AnalyticsHelper::LogLevelAlert(levelID, a->Index(), b->Index());
}

// --- camera ---

void PuzzleController::MoveDelta(engine::Vec2 screenDelta) {
  PuzzleView* board = View();
  if (!board) return;
  float factor = 1.0f;
  const engine::PixelSize screen = engine::Input::Current().ScreenSize();
  if (engine::Canvas* c = GetCanvas(); c && screen.width > 0 && screen.height > 0) {
    const engine::Vec2 size = c->Size();
    // Screen pixels become canvas units by the smaller ratio: a 1080x1920 canvas on a 1080x2400
    // screen gives min(1, 0.8), so a 100 pixel drag moves 80. Without a canvas or a screen size
    // the factor stays 1, which also keeps zero out of the division.
    factor = std::min(size.x / static_cast<float>(screen.width), size.y / static_cast<float>(screen.height));
  }
  // Screen y points down, the board's up.
  board->MoveDelta(engine::Vec2{screenDelta.x, -screenDelta.y} * factor);
}

void PuzzleController::ZoomDelta(float delta) {
  if (PuzzleView* board = View()) board->ZoomDelta(delta);
}

void PuzzleController::OffsetZoom(float offset) {
  if (PuzzleView* board = View()) board->OffsetZoom(offset);
}

// --- model access ---

bool PuzzleController::TryUseHint() {
  if (!data || !data->TryUseHint()) return false;
  ++HintsUsed;
  PlaySound("hint_used");
  return true;
}

bool PuzzleController::TryUndo() { return data && data->TryUndo(); }

// The same checks as a drawn line, but without the sounds, vibration and error counts of
// EndConnection; PuzzleAutoPlayer draws through this overload.
bool PuzzleController::TryAddConnection(int vertexIndexA, int vertexIndexB) {
  return data && data->TryAddConnection(vertexIndexA, vertexIndexB, Puzzle::ConnectionChecks::All());
}

bool PuzzleController::TryAddConnection(PuzzleVertex& a, PuzzleVertex& b) {
  return data && data->TryAddConnection(a, b, Puzzle::ConnectionChecks::All());
}

bool PuzzleController::IsConnectionExists(const PuzzleVertex& a, const PuzzleVertex& b) const {
  return data && data->IsConnectionExists(a, b);
}

bool PuzzleController::IsConnectionRequiredAndAvailable(const PuzzleConnection& connection) const {
  return data && data->IsConnectionRequiredAndAvailable(connection);
}

bool PuzzleController::IsConnectionInCompleteTriangle(int connectionID) const {
  return data && data->IsConnectionInCompleteTriangle(connectionID);
}

bool PuzzleController::ContainsIncorrectConnections() const { return data && data->ContainsIncorrectConnections(); }

bool PuzzleController::IsDeadLocked() const { return data && data->IsDeadLocked(); }

void PuzzleController::RemoveActiveConnections(PuzzleVertex& vertex) {
  if (data) data->RemoveActiveConnections(vertex);
}

PuzzleVertexView* PuzzleController::GetVertexWithMostIncorrectConnections() {
  // The model picks the vertex and the view finds what draws it; null if either is missing.
  PuzzleVertex* vertex = data ? data->GetVertexWithMostIncorrectConnections() : nullptr;
  return vertex && View() ? View()->FindView(*vertex) : nullptr;
}

PuzzleVertexView* PuzzleController::GetAvailableVertex() { return View() ? View()->GetAvailableVertex() : nullptr; }

std::vector<PuzzleVertexView*> PuzzleController::GetAvailableVertices() {
  return View() ? View()->GetAvailableVertices() : std::vector<PuzzleVertexView*>{};
}

PuzzleVertexView* PuzzleController::GetClosestOffscreenVertex() {
  return View() ? View()->GetClosestOffscreenVertex() : nullptr;
}

PuzzleVertexView* PuzzleController::GetFarthestOffscreenVertex() {
  return View() ? View()->GetFarthestOffscreenVertex() : nullptr;
}

bool PuzzleController::TryGetLocalPoint(engine::Vec2 screenPoint, engine::Vec2& localPoint) {
  return View() && View()->TryGetLocalPoint(screenPoint, localPoint);
}

bool PuzzleController::TryGetVertex(engine::Vec2 screenPoint, PuzzleVertexView*& vertex) {
  // Cleared first, so a point that cannot be mapped leaves null and not an old vertex. View() is
  // not null on the right below, because TryGetLocalPoint succeeds only with a view.
  vertex = nullptr;
  engine::Vec2 local;
  return TryGetLocalPoint(screenPoint, local) && View()->TryGetVertex(local, vertex);
}

engine::Task<void> PuzzleController::WaitAnimationCompletion() {
  // With no view the task completes at once.
  if (PuzzleView* board = View()) co_await board->WaitAnimationCompletion();
}

}  // namespace plenora

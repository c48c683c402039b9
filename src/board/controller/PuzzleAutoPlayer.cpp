#include "board/controller/PuzzleAutoPlayer.h"

#include <functional>
#include <vector>

#include "board/controller/PuzzleController.h"
#include "board/elements/PuzzleVertexView.h"
#include "board/input/PuzzleInput.h"
#include "board/view/PuzzleView.h"
#include "engine/task/Awaitables.h"
#include "engine/task/OperationCanceled.h"
#include "frame/director/Director.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "frame/services/IServiceContainer.h"
#include "puzzle/model/PuzzleVertex.h"

namespace plenora {

namespace {
template <class T>
T* Service() {
  auto* container = Director::Container();
  return container ? container->GetService<T>() : nullptr;
}

bool IsBoardStill() {
  auto* puzzle = Service<PuzzleController>();
  return !puzzle || !puzzle->View() || !puzzle->View()->IsAnimating();
}

// The board's animation wait (segment openings, the level's end), woken by the walk's
// cancellation too: leaving the level in the middle of a camera move stops at once.
engine::Task<void> WaitForBoard(engine::CancellationToken token) {
  std::function<bool()> still = IsBoardStill;
  co_await engine::WaitUntil(std::move(still), std::move(token));
}

// Waits while a tutorial presents its next step.
engine::Task<void> WaitForGuide(engine::CancellationToken token) {
  std::function<bool()> free = [] {
    const auto* guide = Service<IAutoPlayerGuide>();
    return !guide || !guide->IsHoldingAutoPlayer();
  };
  co_await engine::WaitUntil(std::move(free), std::move(token));
}
}  // namespace

engine::Task<void> PuzzleAutoPlayer::Activate(engine::CancellationToken lifetime) {
  Deactivate();
  // Leaving the level (the gameplay playground unloads) stops the walk, as does `lifetime`.
  std::vector<engine::CancellationToken> stops;
  if (lifetime.CanBeCanceled()) stops.push_back(lifetime);
  auto* playgrounds = Director::Playgrounds();
  auto* gameplay = playgrounds ? playgrounds->CurrentPlayground() : nullptr;
  if (gameplay && gameplay->CancellationSource()) stops.push_back(gameplay->CancellationSource()->Token());
  source = std::make_unique<engine::CancellationTokenSource>(
      stops.empty() ? engine::CancellationTokenSource() : engine::CancellationTokenSource::CreateLinked(stops));
  active = true;
  const engine::CancellationToken token = source->Token();
  try {
    co_await StartWalkthrough(token);
  } catch (const engine::OperationCanceled&) {
  }
  active = false;
}

void PuzzleAutoPlayer::Deactivate() {
  if (source) source->Cancel();
  source.reset();
  active = false;
}

engine::Task<void> PuzzleAutoPlayer::StartWalkthrough(engine::CancellationToken token) {
  co_await WaitForBoard(token);
  PuzzleInput* input = Service<PuzzleInput>();
  if (input) input->RequestBlock();
  // Whatever ends the walk, the player gets the board back.
  struct Unblock {
    PuzzleInput* input;
    ~Unblock() {
      if (input && Service<PuzzleInput>() == input) input->RequestUnblock();
    }
  } unblock{input};

  PuzzleController* puzzle = Service<PuzzleController>();
  PuzzleVertexView* v = puzzle ? puzzle->GetAvailableVertex() : nullptr;
  while (v && !token.IsCancellationRequested()) {
    PuzzleVertex* vertex = v->Data();
    if (!vertex) break;
    bool added = false;
    const auto required = vertex->RequiredConnections();  // a copy: lines change the puzzle
    for (const auto& segment : required) {
      for (int n : segment.list) {
        if (token.IsCancellationRequested()) break;
        if (!vertex->ContainsRequiredAvailableConnection(n)) continue;
        co_await WaitForGuide(token);
        puzzle = Service<PuzzleController>();
        if (!puzzle) co_return;
        if (!vertex->ContainsRequiredAvailableConnection(n)) continue;
        if (puzzle->TryAddConnection(vertex->Index(), n)) {
          added = true;
          if (Delay > 0) co_await engine::Delay(Delay / 1000.0, engine::TimeKind::Unscaled, token);
          puzzle = Service<PuzzleController>();
          if (!puzzle) co_return;
        }
      }
    }
    if (token.IsCancellationRequested()) break;
    co_await WaitForBoard(token);
    puzzle = Service<PuzzleController>();
    if (!puzzle) co_return;
    PuzzleVertexView* next = puzzle->GetAvailableVertex();
    // A vertex that took no line would be chosen again for ever (a wrong line crosses all of
    // its missing ones): the walk ends there.
    if (!added && next == v) break;
    v = next;
  }
}

}  // namespace plenora

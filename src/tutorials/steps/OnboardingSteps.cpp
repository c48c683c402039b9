/*
 * Drives the onboarding steps by combining a text bubble with puzzle events, a demonstrating hand
 * and progress reports. Showing and hiding go through the base step first, and the derived work is
 * skipped when the base says the state did not change, so subscriptions and reports stay paired
 * with real transitions. The two drawing steps loop their hand: shown, moved to the end vertex,
 * hidden on arrival, shown again. A line drawn, a completed segment or the completed picture ends
 * a step, depending on which handler it installs or overrides.
 */
#include "tutorials/steps/OnboardingSteps.h"

#include "board/buttons/GameplayService.h"
#include "board/elements/PuzzleVertexView.h"
#include "board/input/PuzzleInputEvents.h"
#include "engine/core/Engine.h"
#include "frame/director/Director.h"
#include "frame/events/EventBusExtension.h"
#include "board/controller/PuzzleController.h"
#include "puzzle/model/PuzzleEvents.h"
#include "puzzle/model/PuzzleVertex.h"
#include "tutorials/TutorialFunnel.h"
#include "tutorials/TutorialKeys.h"
#include "tutorials/view/Timer.h"

namespace plenora {

namespace Funnel = AnalyticsKeys::Tutorial;

namespace {
std::vector<PuzzleVertexView*> AvailableVertices() {
  auto* puzzle = GameplayService::Find<PuzzleController>();
  return puzzle ? puzzle->GetAvailableVertices() : std::vector<PuzzleVertexView*>{};
}

bool IsTouchingVertex(PuzzleInputState state) {
  return state == PuzzleInputState::Selecting || state == PuzzleInputState::Connecting;
}
}  // namespace

// Counts on unscaled time, so a changed game time scale does not stretch the limit. Started at
// 10.0, the watch runs until just before 16.0 unless Watched() ends it sooner. Without an engine
// IsWatching is false.
void DemonstrationWatch::Start() {
  const auto* engine = engine::Engine::Current();
  startedAt = engine ? engine->UnscaledTimeSinceStart() : 0.0;
  watched = false;
}

bool DemonstrationWatch::IsWatching() const {
  const auto* engine = engine::Engine::Current();
  return !watched && engine && engine->UnscaledTimeSinceStart() - startedAt < Limit;
}

// --- draw one line ---

TutorialVerticesConnectionStep::TutorialVerticesConnectionStep(std::string text)
    : TutorialGameplayMessageStep(std::move(text)) {
  // The hooks are set once here and outlive each single hand, since StepHand replaces the hand but
  // keeps its hooks. Reaching the target ends the watch, and the hide it triggers leads to
  // Hand_OnHidden, which starts the next round.
  hand.onShown = [this] { Hand_OnShown(); };
  hand.onHidden = [this] { Hand_OnHidden(); };
  hand.onTargetReached = [this] {
    watch.Watched();
    hand.Hide();
  };
}

bool TutorialVerticesConnectionStep::IsPresenting() const {
  return TutorialGameplayMessageStep::IsPresenting() || (state == TutorialStepState::Shown && watch.IsWatching());
}

TutorialVerticesConnectionStep::~TutorialVerticesConnectionStep() {
  if (auto* bus = Director::EventBus())
    EventBusExtension::UnsubscribeAssignable(*bus, this, &TutorialVerticesConnectionStep::Puzzle_OnConnectionAdded);
}

// Vertices are looked up anew for this showing, as the board may differ from the last one. With
// one vertex the hand appears but has nowhere to move, so the watch runs out by its limit; with
// none the hand stays unseen.
bool TutorialVerticesConnectionStep::TryShow() {
  if (!TutorialGameplayMessageStep::TryShow()) return false;
  isConnected = false;
  watch.Start();
  const auto vertices = AvailableVertices();
  startVertex = vertices.size() > 0 ? vertices[0] : nullptr;
  endVertex = vertices.size() > 1 ? vertices[1] : nullptr;
  if (hand.Create() && startVertex) hand.ShowOn(startVertex->Anchor());
  if (auto* bus = Director::EventBus())
    EventBusExtension::SubscribeAssignable(*bus, this, &TutorialVerticesConnectionStep::Puzzle_OnConnectionAdded);
  return true;
}

// Releasing the hand also ends its loop: a released hand is destroyed on hiding and no longer
// calls Hand_OnHidden.
bool TutorialVerticesConnectionStep::TryHide() {
  if (!TutorialGameplayMessageStep::TryHide()) return false;
  hand.Release();
  if (auto* bus = Director::EventBus())
    EventBusExtension::UnsubscribeAssignable(*bus, this, &TutorialVerticesConnectionStep::Puzzle_OnConnectionAdded);
  return true;
}

void TutorialVerticesConnectionStep::Hand_OnShown() {
  PuzzleVertexView* from = startVertex.Get();
  PuzzleVertexView* to = endVertex.Get();
  if (hand.Get() && from && to) hand.Get()->Move(*from->Anchor(), *to->Anchor());
}

void TutorialVerticesConnectionStep::Hand_OnHidden() {
  // The demonstration loops until a line is drawn.
  if (!isConnected && startVertex) hand.ShowOn(startVertex->Anchor());
}

// Any added line counts, not just the demonstrated one. TryHide drops the subscription, so later
// lines in the same showing send no further report.
void TutorialVerticesConnectionStep::Puzzle_OnConnectionAdded(const PuzzleConnectionAddedEvent&) {
  TutorialFunnel::Send(Funnel::FirstSwipe);
  isConnected = true;
  TryHide();
}

// --- draw a triangle ---

TutorialTriangleStep::TutorialTriangleStep(std::string text) : TutorialGameplayMessageStep(std::move(text)) {
  hand.onShown = [this] {
    PuzzleVertexView* from = startVertex.Get();
    PuzzleVertexView* to = endVertex.Get();
    if (hand.Get() && from && to) hand.Get()->Move(*from->Anchor(), *to->Anchor());
  };
  hand.onHidden = [this] { Hand_OnHidden(); };
  hand.onTargetReached = [this] {
    watch.Watched();
    hand.Hide();
  };
}

bool TutorialTriangleStep::IsPresenting() const {
  return TutorialGameplayMessageStep::IsPresenting() || (state == TutorialStepState::Shown && watch.IsWatching());
}

TutorialTriangleStep::~TutorialTriangleStep() {
  if (auto* bus = Director::EventBus())
    EventBusExtension::UnsubscribeAssignable(*bus, this, &TutorialTriangleStep::Puzzle_OnInputStateChanged);
}

// The hand is created but not yet shown; Timer_OnComplete does that after WaitTime. The watch
// already runs meanwhile, so of its 6 seconds about 3 remain for the demonstration.
bool TutorialTriangleStep::TryShow() {
  if (!TutorialGameplayMessageStep::TryShow()) return false;
  hand.Create();
  watch.Start();
  DestroyTimer();
  // "class" is needed because the member function Timer() hides the type's name in this scope.
  if (class Timer* made = Timer::CreateTimer("TutorialInputTimer")) {
    timer = made;
    made->Duration = WaitTime;
    made->OnComplete.AddListener(this, &TutorialTriangleStep::Timer_OnComplete);
    made->Begin();
  }
  if (auto* bus = Director::EventBus())
    EventBusExtension::SubscribeAssignable(*bus, this, &TutorialTriangleStep::Puzzle_OnInputStateChanged);
  return true;
}

// The report sits behind the base call, so hiding an already hidden step does not send it again.
bool TutorialTriangleStep::TryHide() {
  if (!TutorialGameplayMessageStep::TryHide()) return false;
  TutorialFunnel::Send(Funnel::DotsConnected);
  hand.Release();
  DestroyTimer();
  if (auto* bus = Director::EventBus())
    EventBusExtension::UnsubscribeAssignable(*bus, this, &TutorialTriangleStep::Puzzle_OnInputStateChanged);
  return true;
}

// The listener goes before the node is destroyed, and the handle is cleared so that later calls
// see no timer. Hand_OnHidden and Puzzle_OnInputStateChanged both rely on that null.
void TutorialTriangleStep::DestroyTimer() {
  if (class Timer* t = timer.Get()) {
    t->OnComplete.RemoveListener(this, &TutorialTriangleStep::Timer_OnComplete);
    engine::Destroy(t->GetNode());
  }
  timer.Reset();
}

// Takes the first available vertex as start and looks for the first other one that it still needs
// a line to. If vertices are A, B, C and A-B is already drawn, B is passed over and C becomes the
// end, provided A-C is required. With fewer than two vertices no hand is shown.
void TutorialTriangleStep::Timer_OnComplete() {
  const auto vertices = AvailableVertices();
  if (vertices.size() < 2) return;
  startVertex = vertices[0];
  const PuzzleVertex* start = vertices[0]->Data();
  for (size_t i = 1; start && i < vertices.size(); ++i) {
    const PuzzleVertex* other = vertices[i]->Data();
    if (other && start->ContainsRequiredAvailableConnection(*other) && !start->ContainsActiveConnection(*other)) {
      endVertex = vertices[i];
      break;
    }
  }
  // With no end chosen now or before, the hand only points at the start.
  ShowHandOnStart();
}

void TutorialTriangleStep::ShowHandOnStart() {
  if (PuzzleVertexView* from = startVertex.Get()) hand.ShowOn(from->Anchor());
}

// Repeats the demonstration only while the timer stands completed. A hand hidden because the
// player touched a vertex therefore waits for the next full pause.
void TutorialTriangleStep::Hand_OnHidden() {
  const class Timer* t = timer.Get();
  if (t && t->IsCompleted()) ShowHandOnStart();
}

void TutorialTriangleStep::Puzzle_OnInputStateChanged(const PuzzleInputStateChangedEvent& e) {
  class Timer* t = timer.Get();
  if (!t) return;
  if (IsTouchingVertex(e.NewState)) {
    // The timer is reset before the hand hides, because Hand_OnHidden asks the timer whether to
    // show the hand again.
    t->Reset();
    t->Pause();
    hand.Hide();
    return;
  }
  // Letting go of a vertex starts a new wait. A count that is still running is left alone rather
  // than started over.
  if (IsTouchingVertex(e.PrevState) && (!t->IsActive() || t->IsCompleted())) t->Begin();
}

// --- the remaining-connection numbers ---

bool TutorialRemainingConnectionsStep::TryHide() {
  if (!TutorialGameplayMessageStep::TryHide()) return false;
  TutorialFunnel::Send(Funnel::RemainingConnections);
  return true;
}

// --- fill in the correct triangles ---

TutorialTrianglesFillStep::~TutorialTrianglesFillStep() {
  if (auto* bus = Director::EventBus())
    EventBusExtension::UnsubscribeAssignable(*bus, this, &TutorialTrianglesFillStep::Puzzle_OnComplete);
}

bool TutorialTrianglesFillStep::TryShow() {
  if (!TutorialGameplayMessageStep::TryShow()) return false;
  if (auto* bus = Director::EventBus())
    EventBusExtension::SubscribeAssignable(*bus, this, &TutorialTrianglesFillStep::Puzzle_OnComplete);
  return true;
}

bool TutorialTrianglesFillStep::TryHide() {
  if (!TutorialGameplayMessageStep::TryHide()) return false;
  if (auto* bus = Director::EventBus())
    EventBusExtension::UnsubscribeAssignable(*bus, this, &TutorialTrianglesFillStep::Puzzle_OnComplete);
  return true;
}

// Replaces the base handler, which would hide the step at the first completed segment. The base
// subscription reaches this override through virtual dispatch. Index 4, for example, reports
// CrystalRightSide, while index 2 reports nothing.
void TutorialTrianglesFillStep::Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& e) {
  switch (e.SegmentIndex) {
    case 3: TutorialFunnel::Send(Funnel::CorrectTriangles); break;
    case 4: TutorialFunnel::Send(Funnel::CrystalRightSide); break;
    case 5: TutorialFunnel::Send(Funnel::CrystalLeftSide); break;
    default: break;
  }
}

void TutorialTrianglesFillStep::Puzzle_OnComplete(const PuzzleCompleteEvent&) { TryHide(); }

}  // namespace plenora

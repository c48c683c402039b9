#pragma once
// The four steps of the onboarding level, one per picture segment: draw one line, draw a
// triangle, read the remaining-connection numbers, fill in the correct triangles.
#include <string>

#include "engine/core/Handle.h"
#include "tutorials/steps/StepHand.h"
#include "tutorials/steps/TutorialGameplayStep.h"

namespace plenora {

struct PuzzleCompleteEvent;
struct PuzzleConnectionAddedEvent;
struct PuzzleInputStateChangedEvent;
class PuzzleVertexView;
class Timer;

// Until its demonstration has been watched once (for at most a few seconds).
class DemonstrationWatch {
 public:
  static constexpr double Limit = 6.0;
  void Start();
  void Watched() { watched = true; }
  bool IsWatching() const;

 private:
  double startedAt = 0.0;
  bool watched = true;
};

// The hand drags from the first available vertex to the second until any line is drawn.
class TutorialVerticesConnectionStep : public TutorialGameplayMessageStep {
 public:
  explicit TutorialVerticesConnectionStep(std::string text);
  ~TutorialVerticesConnectionStep() override;
  bool TryShow() override;
  bool TryHide() override;
  bool IsPresenting() const override;
  TutorialHand* Hand() const { return hand.Get(); }

 private:
  void Puzzle_OnConnectionAdded(const PuzzleConnectionAddedEvent& e);
  void Hand_OnShown();
  void Hand_OnHidden();

  engine::Handle<PuzzleVertexView> startVertex;
  engine::Handle<PuzzleVertexView> endVertex;
  bool isConnected = false;
  StepHand hand;
  DemonstrationWatch watch;
};

// After three seconds without a touch on a vertex, the hand shows a line the triangle needs.
class TutorialTriangleStep : public TutorialGameplayMessageStep {
 public:
  static constexpr float WaitTime = 3.0f;

  explicit TutorialTriangleStep(std::string text);
  ~TutorialTriangleStep() override;
  bool TryShow() override;
  bool TryHide() override;
  bool IsPresenting() const override;
  TutorialHand* Hand() const { return hand.Get(); }
  class Timer* Timer() const { return timer.Get(); }

 private:
  void Timer_OnComplete();
  void Puzzle_OnInputStateChanged(const PuzzleInputStateChangedEvent& e);
  void Hand_OnShown();
  void Hand_OnHidden();
  void ShowHandOnStart();
  void DestroyTimer();

  engine::Handle<PuzzleVertexView> startVertex;
  engine::Handle<PuzzleVertexView> endVertex;
  StepHand hand;
  engine::Handle<class Timer> timer;
  DemonstrationWatch watch;
};

// A message only; it ends with its segment.
class TutorialRemainingConnectionsStep : public TutorialGameplayMessageStep {
 public:
  using TutorialGameplayMessageStep::TutorialGameplayMessageStep;
  bool TryHide() override;
};

// Stays through the level's later segments, reporting each one, until the picture is complete.
class TutorialTrianglesFillStep : public TutorialGameplayMessageStep {
 public:
  using TutorialGameplayMessageStep::TutorialGameplayMessageStep;
  ~TutorialTrianglesFillStep() override;
  bool TryShow() override;
  bool TryHide() override;
  void Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& eventData) override;
  virtual void Puzzle_OnComplete(const PuzzleCompleteEvent& eventData);
};

}  // namespace plenora

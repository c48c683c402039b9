#pragma once
// Decides which tutorial a player sees and when. Created once by the Director; it answers from
// the save file's completed tutorials and the content's tutorial levels, both reached through
// the Director on every call (either may be missing in tests or after a failed start). It
// listens to the game bus for the whole process: the onboarding steps come with the segments of
// the first level, the assisting tutorials with wrong lines, dead ends and given levels, and
// the level completions store which tutorials are done.
#include <memory>
#include <string>
#include <vector>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "board/controller/PuzzleAutoPlayer.h"
#include "services/advertising/ITutorialState.h"
#include "tutorials/steps/GameplaySteps.h"
#include "tutorials/steps/OnboardingSteps.h"

namespace plenora {

struct LevelPreset;
struct LevelCompleteNextButtonClickedEvent;
struct PuzzleCompleteEvent;
struct PuzzleConnectionAddedEvent;
struct PuzzleDestroyedEvent;
struct PuzzleSegmentOpenedEvent;
struct PuzzleStartedEvent;
class IEventBus;
class IServiceContainer;

// The step instances, made once and shared by every level.
struct TutorialSteps {
  TutorialSteps();

  TutorialGameplayUndoStep UndoStep;
  TutorialDynamicUndoStep DynamicUndoStep;
  TutorialDynamicDoubleTapStep DynamicDoubleTapStep;
  TutorialGameplayZoomStep ZoomStep;
  TutorialGameplayHintStep HintStep;
  TutorialGameplayHardHintStep HardHintStep;
  // One array per tutorial level; the first is the onboarding level's, one step per segment.
  TutorialVerticesConnectionStep VerticesConnectionStep;
  TutorialTriangleStep TriangleStep;
  TutorialRemainingConnectionsStep RemainingConnectionsStep;
  TutorialTrianglesFillStep TrianglesFillStep;
  std::vector<std::vector<TutorialGameplayStep*>> LevelsSteps;

  std::vector<TutorialGameplayStep*> All();
};

class TutorialController : public ITutorialState, public IAutoPlayerGuide {
 public:
  static constexpr const char* HighlightColor = "#FF7526";

  // Subscribes to the Director's game bus when there is one.
  TutorialController();
  ~TutorialController();
  TutorialController(const TutorialController&) = delete;
  TutorialController& operator=(const TutorialController&) = delete;

  bool IsOnboardingRequired() const;
  bool IsTextHintAvailable() const override;
  bool IsMainTutorialComplete() const override;

  // The first of the content's tutorial levels; nothing when the content has none.
  const LevelPreset* GetOnboardingLevelPreset() const;
  int GetTutorialLevelIndex(const std::string& id) const;
  const LevelPreset* GetTutorialLevelPreset(const std::string& id) const;
  // Only the first tutorial level, and only while onboarding is still required.
  bool IsTutorialLevelAvailable(const std::string& id) const;

  ITutorialStep* CurrentStep() const { return currentStep; }
  // While a step is about to show or is presenting itself.
  bool IsHoldingAutoPlayer() const override;
  TutorialSteps& Steps() { return *steps; }

 private:
  static bool IsComplete(const char* tutorial);

  void Puzzle_OnStarted(const PuzzleStartedEvent& e);
  void Puzzle_OnSegmentOpened(const PuzzleSegmentOpenedEvent& e);
  void Puzzle_OnConnectionAdded(const PuzzleConnectionAddedEvent& e);
  void Puzzle_OnComplete(const PuzzleCompleteEvent& e);
  void Puzzle_OnDestroyed(const PuzzleDestroyedEvent& e);
  void LevelComplete_OnNextButtonClicked(const LevelCompleteNextButtonClickedEvent& e);

  engine::Task<void> OnPuzzleStarted();
  engine::Task<void> OnSegmentOpened(int index);
  engine::Task<void> OnConnectionAdded(bool deadlocked);
  void HideButtonsNotIntroduced();
  void Show(TutorialGameplayStep& step);

  std::unique_ptr<engine::CancellationTokenSource> lifetime;
  std::unique_ptr<TutorialSteps> steps;
  TutorialGameplayStep* currentStep = nullptr;
  int pendingShows = 0;
  IEventBus* bus = nullptr;
  IServiceContainer* container = nullptr;
};

}  // namespace plenora

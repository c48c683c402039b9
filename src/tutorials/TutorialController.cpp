/*
 * Turns game bus events into tutorial steps and stored completions. Handlers that may have to wait
 * for another step to hide start a coroutine through FireAndForget. These coroutines share
 * currentStep and the lifetime token, and before calling Show they check that the token is not
 * cancelled and that a puzzle still exists. Inventory's completed tutorials and level counts
 * decide which step fits, and Puzzle_OnComplete stores the completions that later levels read.
 */
#include "tutorials/TutorialController.h"

#include "board/buttons/GameplayService.h"
#include "board/buttons/HintButton.h"
#include "board/buttons/ReturnButton.h"
#include "board/buttons/UndoButton.h"
#include "board/buttons/ZoomButton.h"
#include "engine/task/FireAndForget.h"
#include "frame/director/Director.h"
#include "frame/events/EventBusExtension.h"
#include "services/host/AppHost.h"
#include "frame/services/ServiceDescriptor.h"
#include "puzzle/content/LevelCompleteNextButtonClickedEvent.h"
#include "progress/Inventory.h"
#include "puzzle/content/ContentManager.h"
#include "board/controller/PuzzleController.h"
#include "puzzle/model/Puzzle.h"
#include "puzzle/model/PuzzleEvents.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "tutorials/TutorialFunnel.h"
#include "tutorials/TutorialKeys.h"

namespace plenora {

namespace Tutorials = TutorialKeys::Tutorials;
namespace Funnel = AnalyticsKeys::Tutorial;

namespace {
PuzzleController* CurrentPuzzle() { return GameplayService::Find<PuzzleController>(); }

// Absent keys (or no remote configuration at all) read as 0 or false.
template <class T>
T Remote(const char* key) {
  T value{};
  if (AppHost::State() == AppHostState::NotConfigured) return value;
  // Reset on failure, so nothing a failed lookup may have left in value gets returned.
  if (IRemoteConfig* remote = AppHost::RemoteConfig(); !remote || !remote->TryGetValue(key, value)) value = T{};
  return value;
}

template <class Button>
void Deactivate() {
  if (auto* button = GameplayService::Find<Button>()) button->GetNode()->SetActive(false);
}

// The level's number in the progression (0 when absent) and the size of the first block.
bool IsPastFirstBlock(const std::string& levelID) {
  auto* content = Director::Content();
  if (!content) return false;
  int number = 0;
  content->GetLevelConfig(levelID, number);
  const auto& blocks = content->LevelsProgression().blocks;
  const int firstBlock = blocks.empty() ? 0 : static_cast<int>(blocks.front().levels.size());
  // With 5 levels in the first block, level number 5 gives false and 6 gives true. A level without
  // a number stays at 0 and so never counts as past the block.
  return !blocks.empty() && number > firstBlock;
}
}  // namespace

// LevelsSteps holds one inner list, so one tutorial level, with its four steps in segment order.
// The pointers refer to members of this same object; a copy of the struct would still point into
// the original.
TutorialSteps::TutorialSteps()
    : UndoStep("点击<color=#FF7526>撤销</color>按钮\n取消错误的连线"),
      DynamicUndoStep("如果你连错了，\n可以使用<color=#FF7526>撤回</color>按钮"),
      DynamicDoubleTapStep("如果连错了,\n你能<color=#FF7526>双击</color>\n对应节点取消连接"),
      ZoomStep("你能进行<color=#FF7526>缩放</color>"),
      HintStep("点击<color=#FF7526>提示</color>按钮\n可自动完成剩余最多连接数的节点"),
      HardHintStep("点击<color=#FF7526>提示</color>按钮\n可自动完成剩余最多连接数的节点"),
      VerticesConnectionStep("<color=#FF7526>画出</color>一条线\n将两个节点连接起来"),
      TriangleStep("<color=#FF7526>连接3个节点</color>\n画出三角形"),
      RemainingConnectionsStep("每个节点都会展示剩余连接数"),
      TrianglesFillStep("画出正确的三角形"),
      LevelsSteps{{&VerticesConnectionStep, &TriangleStep, &RemainingConnectionsStep, &TrianglesFillStep}} {}

// The constructor of TutorialController uses this list to give each step its lifetime token. A new
// step has to be added here or to LevelsSteps, or its waits will not end with the controller.
std::vector<TutorialGameplayStep*> TutorialSteps::All() {
  std::vector<TutorialGameplayStep*> all = {&UndoStep, &DynamicUndoStep, &DynamicDoubleTapStep, &ZoomStep, &HintStep,
                                            &HardHintStep};
  for (const auto& level : LevelsSteps) all.insert(all.end(), level.begin(), level.end());
  return all;
}

// Registering as IAutoPlayerGuide does not depend on the bus: without a bus the controller still
// answers queries but reacts to no events. The container and bus pointers are kept so that the
// destructor can tell whether the Director still has the same ones.
TutorialController::TutorialController()
    : lifetime(std::make_unique<engine::CancellationTokenSource>()), steps(std::make_unique<TutorialSteps>()) {
  for (TutorialGameplayStep* step : steps->All()) step->lifetime = lifetime->Token();
  container = Director::Container();
  if (container) ServiceContainerExtension::CreateServiceDescriptor(*container, this).BindTo<IAutoPlayerGuide>().Add();
  bus = Director::EventBus();
  if (!bus) return;
  EventBusExtension::SubscribeAssignable(*bus, this, &TutorialController::Puzzle_OnSegmentOpened);
  EventBusExtension::SubscribeAssignable(*bus, this, &TutorialController::Puzzle_OnComplete);
  EventBusExtension::SubscribeAssignable(*bus, this, &TutorialController::Puzzle_OnDestroyed);
  EventBusExtension::SubscribeAssignable(*bus, this, &TutorialController::Puzzle_OnConnectionAdded);
  EventBusExtension::SubscribeAssignable(*bus, this, &TutorialController::Puzzle_OnStarted);
  EventBusExtension::SubscribeAssignable(*bus, this, &TutorialController::LevelComplete_OnNextButtonClicked);
}

TutorialController::~TutorialController() {
  // Waits still running end here, before the steps they wait on go.
  lifetime->Cancel();
  // The Director may have dropped or replaced its container by now. The stored pointer is then
  // only compared, not used; the bus below is treated the same way.
  if (container && Director::Container() == container) container->RemoveService(this);
  if (!bus || Director::EventBus() != bus) return;
  // Mirrors the constructor's subscriptions one for one; a handler added there needs its line
  // here, or the bus keeps a pointer to a destroyed controller.
  EventBusExtension::UnsubscribeAssignable(*bus, this, &TutorialController::Puzzle_OnSegmentOpened);
  EventBusExtension::UnsubscribeAssignable(*bus, this, &TutorialController::Puzzle_OnComplete);
  EventBusExtension::UnsubscribeAssignable(*bus, this, &TutorialController::Puzzle_OnDestroyed);
  EventBusExtension::UnsubscribeAssignable(*bus, this, &TutorialController::Puzzle_OnConnectionAdded);
  EventBusExtension::UnsubscribeAssignable(*bus, this, &TutorialController::Puzzle_OnStarted);
  EventBusExtension::UnsubscribeAssignable(*bus, this, &TutorialController::LevelComplete_OnNextButtonClicked);
}

// Without an inventory each tutorial reads as not complete, so IsOnboardingRequired answers true
// and IsTextHintAvailable false.
bool TutorialController::IsComplete(const char* tutorial) {
  const auto* inventory = Director::Inventory();
  return inventory && inventory->IsTutorialComplete(tutorial);
}

bool TutorialController::IsOnboardingRequired() const { return !IsComplete(Tutorials::Onboarding); }

bool TutorialController::IsTextHintAvailable() const { return IsComplete(Tutorials::Onboarding); }

bool TutorialController::IsMainTutorialComplete() const {
  return IsComplete(Tutorials::Onboarding) && IsComplete(Tutorials::Collection);
}

const LevelPreset* TutorialController::GetOnboardingLevelPreset() const {
  const auto* content = Director::Content();
  if (!content || content->TutorialLevels().empty()) return nullptr;
  return &content->TutorialLevels().front();
}

int TutorialController::GetTutorialLevelIndex(const std::string& id) const {
  const auto* content = Director::Content();
  if (!content) return -1;
  const auto& levels = content->TutorialLevels();
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i].ID() == id) return static_cast<int>(i);
  return -1;
}

const LevelPreset* TutorialController::GetTutorialLevelPreset(const std::string& id) const {
  const int index = GetTutorialLevelIndex(id);
  // Content is not checked again here, because an index of 0 or more is only returned when it was
  // present.
  return index < 0 ? nullptr : &Director::Content()->TutorialLevels()[static_cast<size_t>(index)];
}

bool TutorialController::IsTutorialLevelAvailable(const std::string& id) const {
  return GetTutorialLevelIndex(id) == 0 && IsOnboardingRequired();
}

// pendingShows covers the gap in which OnSegmentOpened waits for the previous step to hide and
// currentStep is not yet the new one.
bool TutorialController::IsHoldingAutoPlayer() const {
  return pendingShows > 0 || (currentStep && currentStep->IsPresenting());
}

// currentStep is set whatever TryShow returns, and it stays set when the step later hides by
// itself. It therefore means the step last chosen, not one that is surely on the screen; code that
// cares has to ask for its State.
void TutorialController::Show(TutorialGameplayStep& step) {
  currentStep = &step;
  step.TryShow();
}

// --- puzzle started ---

void TutorialController::Puzzle_OnStarted(const PuzzleStartedEvent&) {
  engine::FireAndForget(OnPuzzleStarted(), "tutorial: puzzle started");
}

// Only hides. The hint and zoom buttons come back through the steps that introduce them, so this
// has to run before Show, never after it.
void TutorialController::HideButtonsNotIntroduced() {
  if (!IsComplete(Tutorials::Onboarding)) Deactivate<ReturnButton>();
  if (!IsComplete(Tutorials::Hint)) Deactivate<HintButton>();
  if (!IsComplete(Tutorials::Onboarding)) Deactivate<UndoButton>();
  if (!IsComplete(Tutorials::Zoom)) Deactivate<ZoomButton>();
}

engine::Task<void> TutorialController::OnPuzzleStarted() {
  const PuzzleController* puzzle = CurrentPuzzle();
  auto* inventory = Director::Inventory();
  if (!puzzle || !inventory) co_return;
  TutorialFunnel::Send(Funnel::AppLoaded);
  // The count covers levels finished before this one: 2 finished means the third is starting.
  if (inventory->TotalLevelsCompleteCount() == 2) TutorialFunnel::Send(Funnel::AnyLevel3Started);
  if (inventory->TotalLevelsCompleteCount() == 3) TutorialFunnel::Send(Funnel::AnyLevel4Started);
  HideButtonsNotIntroduced();
  if (!IsComplete(Tutorials::Onboarding)) co_return;
  // Copied before the wait, because the level may be gone when the coroutine resumes; the puzzle
  // pointer is not used after that point either.
  const std::string levelID = puzzle->LevelID();
  if (currentStep) co_await currentStep->WaitForHide();
  if (lifetime->IsCancellationRequested() || CurrentPuzzle() == nullptr) co_return;
  const bool hardHint = Remote<bool>("hard_tutor_use_hint");
  const int completions = inventory->TotalLevelsCompleteCount();
  // The zoom step goes first when several cases fit. The hint cases match exact counts: 3 finished
  // levels give HintStep, 4 give HardHintStep if its remote flag is on. At 5, Puzzle_OnComplete
  // marks the hint tutorial done.
  if (IsPastFirstBlock(levelID) && !IsComplete(Tutorials::Zoom)) {
    steps->ZoomStep.Reset();
    Show(steps->ZoomStep);
  } else if (completions == 3 && !IsComplete(Tutorials::Hint)) {
    Show(steps->HintStep);
  } else if (hardHint && completions == 4 && !IsComplete(Tutorials::Hint)) {
    Show(steps->HardHintStep);
  }
}

// --- the onboarding level's segments ---

void TutorialController::Puzzle_OnSegmentOpened(const PuzzleSegmentOpenedEvent& e) {
  if (!IsComplete(Tutorials::Onboarding) && CurrentPuzzle()) engine::FireAndForget(OnSegmentOpened(e.Index), "tutorial: segment opened");
}

// Pairs a segment with the step at the same index in the level's list. With four steps, indexes 0
// to 3 pick their own step, while index 4 and above repeat the last one, and only on the first
// tutorial level with no step current.
engine::Task<void> TutorialController::OnSegmentOpened(int index) {
  const PuzzleController* puzzle = CurrentPuzzle();
  if (!puzzle) co_return;
  const int level = GetTutorialLevelIndex(puzzle->LevelID());
  if (level < 0 || level >= static_cast<int>(steps->LevelsSteps.size())) co_return;
  const auto& levelSteps = steps->LevelsSteps[static_cast<size_t>(level)];
  if (index >= 0 && index < static_cast<int>(levelSteps.size())) {
    TutorialGameplayStep* step = levelSteps[static_cast<size_t>(index)];
    // Otherwise the wait below would be for the very step that is being asked for.
    if (currentStep == step) co_return;
    ++pendingShows;
    // Lowers the count on each way out of this block, the early co_return included, so that the
    // auto player is not held forever. On the normal path it runs after Show, which leaves no gap
    // between pending and presenting.
    struct Pending {
      int& count;
      ~Pending() { --count; }
    } pending{pendingShows};
    if (currentStep) co_await currentStep->WaitForHide();
    if (lifetime->IsCancellationRequested() || !CurrentPuzzle()) co_return;
    Show(*step);
  } else if (index >= static_cast<int>(levelSteps.size()) && level == 0 && !currentStep) {
    Show(*levelSteps.back());
  }
}

// --- wrong lines and dead ends ---

void TutorialController::Puzzle_OnConnectionAdded(const PuzzleConnectionAddedEvent& e) {
  PuzzleController* puzzle = CurrentPuzzle();
  auto* inventory = Director::Inventory();
  if (!puzzle || !inventory || !IsComplete(Tutorials::Onboarding)) return;
  // A line brought back from the save was not drawn just now: nothing to teach about it.
  if (puzzle->Data() && puzzle->Data()->IsRestoringLines()) return;
  // Asked now: the line's triangles and segment are checked after this event.
  const int deadlockLimit = Remote<std::int32_t>("completed_levels_count_to_disable_deadlock_undo");
  // With the key absent the limit is 0, which no count of 0 or more is below, so dead ends are
  // then ignored.
  const bool deadlocked = puzzle->IsDeadLocked() && inventory->CompletedLevelsCount() < deadlockLimit;
  const bool correct = puzzle->IsConnectionRequiredAndAvailable(e.Connection);
  // A correct line teaches nothing unless it left the board in a dead end.
  if (!deadlocked && correct) return;
  engine::FireAndForget(OnConnectionAdded(deadlocked), "tutorial: connection added");
}

engine::Task<void> TutorialController::OnConnectionAdded(bool deadlocked) {
  auto* inventory = Director::Inventory();
  const bool dynamicUndo = Remote<bool>("dynamic_undo_tutorial");
  const int undoLevels = Remote<std::int32_t>("undo_tutorial_levels_count");
  const int undoMax = Remote<std::int32_t>("undo_tutorial_max_count");
  const int doubleTapFrom = Remote<std::int32_t>("double_tap_tutorial_levels_count_from");
  const int doubleTapTo = Remote<std::int32_t>("double_tap_tutorial_levels_count_to");
  const int doubleTapMax = Remote<std::int32_t>("double_tap_tutorial_max_count");
  const int completed = inventory->CompletedLevelsCount();

  TutorialGameplayStep* target = nullptr;
  // A dead end picks the undo step whatever the limits say. Otherwise, with 5 undo levels and at
  // most 2 impressions, a player with 4 completed levels and 1 impression still gets it.
  if (deadlocked || (completed < undoLevels && inventory->UndoTutorialImpressionsCount() < undoMax)) {
    target = &steps->UndoStep;
  } else if (completed >= doubleTapFrom - 1 && completed < doubleTapTo &&
             inventory->DoubleTapTutorialImpressionsCount() < doubleTapMax) {
    target = &steps->DynamicDoubleTapStep;
  } else if (dynamicUndo && !IsComplete(Tutorials::DynamicUndo)) {
    target = &steps->DynamicUndoStep;
  }
  // A target that is already current is left alone; waiting for it to hide before showing it would
  // mean waiting on itself.
  if (!target || currentStep == target) co_return;

  TutorialGameplayStep* interrupted = nullptr;
  // Only a step in the Shown state is interrupted and remembered for later; one that has already
  // hidden is simply replaced.
  if (currentStep && currentStep->State() == TutorialStepState::Shown) {
    TutorialGameplayStep* shown = currentStep;
    shown->TryHide();
    co_await shown->WaitForHide();
    interrupted = shown;
  }
  if (lifetime->IsCancellationRequested() || !CurrentPuzzle()) co_return;
  Show(*target);
  co_await target->WaitForHide();
  PuzzleController* puzzle = CurrentPuzzle();
  // Runs only if no other step took over meanwhile and there are triangles left to draw. Handing
  // currentStep back, or clearing it when nothing was interrupted, also lets the same target be
  // chosen again for a later wrong line, which the check above would otherwise refuse.
  if (currentStep == target && puzzle && puzzle->TrianglesLeft() > 0) {
    currentStep = interrupted;
    if (interrupted) interrupted->TryShow();
  }
}

// --- the level's end ---

void TutorialController::Puzzle_OnComplete(const PuzzleCompleteEvent&) {
  const PuzzleController* puzzle = CurrentPuzzle();
  auto* inventory = Director::Inventory();
  if (!puzzle || !inventory) return;
  // The counts as they stand before this completion is counted.
  if (inventory->CompletedLevelsCount() == 0) inventory->CompleteTutorial(Tutorials::Onboarding);
  if (inventory->CompletedLevelsCount() == 1) inventory->CompleteTutorial(Tutorials::Collection);
  // Uses TotalLevelsCompleteCount, a separate counter from the CompletedLevelsCount above. As the
  // current level is not included yet, 1 means that the second level has just been completed.
  switch (inventory->TotalLevelsCompleteCount()) {
    case 3: TutorialFunnel::Send(Funnel::AnyLevel4Completed); break;
    case 2: TutorialFunnel::Send(Funnel::AnyLevel3Completed); break;
    case 1: TutorialFunnel::Send(Funnel::Level2Completed); break;
    default: break;
  }
  // Closes the hint tutorial at the end of the sixth level even if the player never spent a hint.
  if (inventory->TotalLevelsCompleteCount() == 5 && !IsComplete(Tutorials::Hint)) inventory->CompleteTutorial(Tutorials::Hint);
  // Finishing a level past the first block ends the zoom tutorial whether or not the player
  // zoomed, so OnPuzzleStarted stops offering it.
  if (IsPastFirstBlock(puzzle->LevelID()) && !IsComplete(Tutorials::Zoom)) inventory->CompleteTutorial(Tutorials::Zoom);
}

void TutorialController::Puzzle_OnDestroyed(const PuzzleDestroyedEvent&) {
  if (currentStep) currentStep->TryHide();
  // Cleared so that a coroutine still waiting for this step finds currentStep changed and does not
  // bring an interrupted step back onto the next level.
  currentStep = nullptr;
}

void TutorialController::LevelComplete_OnNextButtonClicked(const LevelCompleteNextButtonClickedEvent&) {
  // The press comes after the level's completion is counted: the first level's press finds 1.
  const auto* inventory = Director::Inventory();
  if (!inventory) return;
  if (inventory->TotalLevelsCompleteCount() == 1) TutorialFunnel::Send(Funnel::NextLevelButton);
  if (inventory->TotalLevelsCompleteCount() == 2) TutorialFunnel::Send(Funnel::Level2NextButton);
}

}  // namespace plenora

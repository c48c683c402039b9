/*
 * Runs one day's cell in the calendar. Initialize picks the level, loads its icon and calls
 * UpdateLayout, which turns the saved facts and the clock into a state that SetCellState applies
 * to the buttons, labels and timer. A click goes to StartGame, or through Unlock first when the
 * day must be paid for; both act on levelId, so Initialize has to come before them. Videos, icon
 * loads and the loading curtain can outlast the cell, so their callbacks hold handles or copies.
 */
#include "meta/challenge/UIChallengeCell.h"

#include <exception>

#include "board/icons/UIPuzzleIconRenderer.h"
#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/director/Director.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "frame/ui/UIManager.h"
#include "frame/ui/screens/UIBackgroundLoader.h"
#include "meta/challenge/AddGemsPopUp.h"
#include "meta/challenge/ChallengeCalendar.h"
#include "meta/challenge/ChallengeRemote.h"
#include "meta/challenge/ChallengePicture.h"
#include "meta/challenge/UIChallengeCellTimer.h"
#include "meta/collection/LevelButton.h"
#include "progress/Inventory.h"
#include "puzzle/content/ContentManager.h"
#include "puzzle/content/LevelConfig.h"

namespace plenora {
namespace {

void SetShown(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}
void SetShown(engine::Component* component, bool shown) {
  if (component) component->GetNode()->SetActive(shown);
}

// Without an inventory all facts stay false, so the day reads as unplayed and unpaid.
ChallengeDayFacts FactsOf(const std::string& levelId) {
  ChallengeDayFacts facts;
  if (const Inventory* inventory = Director::Inventory()) {
    facts.completed = inventory->IsLevelComplete(levelId);
    facts.inProgress = inventory->IsLevelInProgress(levelId);
    facts.paidFor = inventory->IsChallengeLevelUnlocked(levelId);
  }
  return facts;
}

}  // namespace

void UIChallengeCell::Bind() {
  // Initialize may run again on the same cell; binding twice would make one click start or unlock
  // twice.
  if (bound) return;
  bound = true;
  if (selfButton) selfButton->OnClick().AddListener(this, &UIChallengeCell::StartGame);
  if (playButton) playButton->OnClick().AddListener(this, &UIChallengeCell::StartGame);
  if (continueButton) continueButton->OnClick().AddListener(this, &UIChallengeCell::StartGame);
  if (unlockByCureencyButton) unlockByCureencyButton->OnClick().AddListener(this, &UIChallengeCell::Unlock);
}

void UIChallengeCell::Initialize(const std::string& id, int day, const DailyChallenge& month,
                                 bool interactableWhenCompleted) {
  Bind();
  Inventory* inventory = Director::Inventory();
  // Stamped before IsTutorialDay is asked, since that answers false without a date. On the very
  // first opening, the cell matching today's date becomes the tutorial day.
  if (inventory && !inventory->FirstTimeOpenChallengeDate()) inventory->FirstTimeOpenChallengeDate(challenge_remote::Now());
  challenge = &month;
  index = day;
  isInteractableWhenCompleted = interactableWhenCompleted;
  const ChallengeCalendar calendar(month, challenge_remote::Now());
  const std::string tutorialLevel = challenge_remote::TutorialLevelId();
  isTutorialDay = inventory && !tutorialLevel.empty() && calendar.IsTutorialDay(day, inventory->FirstTimeOpenChallengeDate());
  // From here on the tutorial level stands in for the day's own: progress, icon and StartGame all
  // read levelId.
  levelId = isTutorialDay ? tutorialLevel : id;
  // The inventory needs no second null check, because isTutorialDay is true only when there is
  // one.
  if (isTutorialDay && !inventory->IsLevelComplete(levelId)) {
    ShowHand();
  } else if (hand) {
    engine::Destroy(hand->GetNode());
    hand = nullptr;
  }
  LoadIcon();
  if (numberLabel) numberLabel->SetText(std::to_string(day));
  UpdateLayout();
  // Begin month and day, so day 5 of a March challenge gives "3_5". StartGame publishes this
  // value, but loads the level by levelId.
  m_levelId = std::to_string(engine::ToCivil(month.BeginDate()).month) + "_" + std::to_string(day);
}

void UIChallengeCell::ShowHand() {
  if (!hand) return;
  hand->GetNode()->SetActive(true);
  engine::Handle<engine::Animator> shown(hand);
  // Added before the Show trigger so its end event is not missed; the hand then goes on to Tap.
  hand->AddListener([shown](const std::string& name) {
    if (name == "Animator_OnShown" && shown) shown->SetTrigger("Tap");
  });
  hand->SetTrigger("Show");
}

void UIChallengeCell::UpdateLayout() {
  // CheckIsLockedByCurrency is more than a test: when it returns true it has already set the
  // state, so CellState below is told false.
  if (!challenge || CheckIsLockedByCurrency()) return;
  const ChallengeCalendar calendar(*challenge, challenge_remote::Now());
  SetCellState(calendar.CellState(index, FactsOf(levelId), false));
}

bool UIChallengeCell::CheckIsLockedByCurrency() {
  if (!challenge) return false;
  const ChallengeCalendar calendar(*challenge, challenge_remote::Now());
  if (!calendar.IsLockedByCurrency(index, FactsOf(levelId), challenge_remote::Payment())) return false;
  SetCellState(UIChallengeCellState::LockedByCurrency);
  return true;
}

void UIChallengeCell::SetCellState(UIChallengeCellState type) {
  using State = UIChallengeCellState;
  cellState = type;
  const bool unfinished = type == State::Default || type == State::Started || type == State::LockedByCurrency;
  const bool numbered = type != State::Locked && type != State::None;
  SetShown(playButton, type == State::Default);
  SetShown(continueButton, type == State::Started);
  SetShown(numberLabel, numbered);
  SetShown(uncomplitedImage, unfinished);
  SetShown(lockedImage, type == State::Locked || type == State::LockedTillTommorow);
  SetShown(timerLabel, type == State::LockedTillTommorow);
  SetShown(unlockByCureencyButton, type == State::LockedByCurrency);
  SetShown(finishedImage, type == State::Finished);
  SetShown(starImage, type == State::Finished);
  SetShown(starLabel, type == State::Finished);
  if (selfButton) {
    // A cell locked by currency is not playable as a whole; only its unlock button responds.
    const bool playable = type == State::Default || type == State::Started;
    selfButton->SetInteractable(playable || (type == State::Finished && isInteractableWhenCompleted));
  }
  if (continueButton) continueButton->SetInteractable(true);
  if (type == State::LockedByCurrency && unlockByCureencyButtonLabel)
    unlockByCureencyButtonLabel->SetText(std::to_string(challenge_remote::Payment().price));
  if (type == State::Finished && starImage) {
    const Inventory* inventory = Director::Inventory();
    const auto star = inventory ? inventory->GetDailyStarType(levelId) : UIChallengeCellStarType::None;
    // A star of another type leaves the image's colour as it is.
    if (star == UIChallengeCellStarType::Gem) starImage->SetColor(starGem);
    if (star == UIChallengeCellStarType::Golden) starImage->SetColor(starGold);
  }
  if (timer) {
    // The old listener is removed and the timer stopped on each change of state, so repeated
    // layouts leave at most one listener, and only a cell waiting for tomorrow has a running
    // timer.
    timer->OnTimerFinished.RemoveListener(this, &UIChallengeCell::OnTimerEnded);
    timer->isTimerAvaliable = false;
    if (type == State::LockedTillTommorow && challenge) {
      timer->OnTimerFinished.AddListener(this, &UIChallengeCell::OnTimerEnded);
      timer->InitializeTimer(ChallengeCalendar(*challenge, challenge_remote::Now()).BeginHour());
    }
  }
}

void UIChallengeCell::OnTimerEnded() {
  SetCellState(UIChallengeCellState::Default);
  StartTask(
      [this]() -> engine::Task<void> {
        // Runs on unscaled time and ends with the cell. The callback then gets the 1-based day,
        // the form DaysToListAfterTimer takes.
        co_await engine::Delay(0.2, engine::TimeKind::Unscaled, LifetimeToken());
        if (OnCellTimerFinished) OnCellTimerFinished(index);
      },
      "challenge cell: next day");
}

void UIChallengeCell::StartGame() {
  if (IsLocked() || !challenge || !LevelButton::isLevelTransitionAvailable()) return;
  // The flag is shared through LevelButton, so while one level is opening, other cells cannot
  // start theirs. onEntered sets it back on success and failure alike.
  LevelButton::isLevelTransitionAvailable() = false;
  LevelConfig config;
  config.id = levelId;
  config.type = LevelType::Daily;
  const int challengeId = challenge->Id();
  currentChallengeid() = m_levelId;
  // Captures copies and not the cell, so the transition can finish even if the calendar is
  // destroyed on the way.
  auto enter = [config, challengeId](UIBackgroundLoader* loader) {
    engine::Handle<UIBackgroundLoader> curtain(loader);
    auto onEntered = [curtain, challengeId](bool entered) {
      // The last-started record is written only when the level was really entered.
      if (Inventory* inventory = Director::Inventory(); inventory && entered) {
        inventory->IsLastStartedLevelFromChallenge(true);
        inventory->LastStartedChallengeLevelChallengeId(challengeId);
      }
      if (UIBackgroundLoader* l = curtain.Get()) l->Hide(0.0f);
      LevelButton::isLevelTransitionAvailable() = true;
    };
    PlaygroundsManager* playgrounds = Director::Playgrounds();
    try {
      if (!playgrounds) throw std::runtime_error("no playgrounds");
      playgrounds->EnterGameplay(config, onEntered);
    } catch (const std::exception& e) {
      engine::Log::Error("[UIChallengeCell] '" + config.id + "' cannot open: " + e.what());
      // Takes the same route as a refused entry: the curtain is hidden and the flag is given back.
      onEntered(false);
    }
  };
  UIManager* ui = Director::UI();
  UIBackgroundLoader* loader = ui ? ui->Loaders().CreateScreen<UIBackgroundLoader>() : nullptr;
  if (!loader) {
    // Without a curtain the level still opens, just with no loading screen.
    enter(nullptr);
    return;
  }
  engine::Handle<UIBackgroundLoader> curtain(loader);
  // Entering waits for the curtain's Show callback.
  loader->Show([curtain, enter] { enter(curtain.Get()); });
}

void UIChallengeCell::Unlock() {
  Inventory* inventory = Director::Inventory();
  if (!inventory) return;
  const ChallengePayment payment = challenge_remote::Payment();
  if (!payment.allFree) {
    // With 60 gems and a price of 100 the offer opens and nothing is charged. A watched video adds
    // 100, making 160, and the player then has to press unlock again.
    if (inventory->Money() < payment.price) {
      UIManager* ui = Director::UI();
      auto* offer = ui ? ui->Screens().CreateScreen<AddGemsPopUp>() : nullptr;
      if (!offer) {
        engine::Log::Error("[UIChallengeCell] the gem offer could not open");
        return;
      }
      engine::Handle<UIChallengeCell> self(this);
      const int price = payment.price;
      offer->Show(price, inventory->Money(), [self, price] {
        // Credited even if the cell is gone by then; only the redraw needs it.
        if (Inventory* i = Director::Inventory()) i->Money(i->Money() + price);
        if (UIChallengeCell* cell = self.Get()) cell->UpdateLayout();
      });
      return;
    }
    inventory->Money(inventory->Money() - payment.price);
  }
  // Reached after payment, or without a charge when all days are free.
  inventory->UnlockChallengeLevel(levelId);
  StartGame();
}

void UIChallengeCell::LoadIcon() {
  // A repeated Initialize gives back the previous load before starting the next.
  ReleaseIcon();
  if (!StartPictureLoad(levelId, iconLoad)) return;
  engine::Handle<UIChallengeCell> self(this);
  iconLoad.Completed([self](const engine::AssetHandle<std::string>&) {
    // The handle is empty if the cell was destroyed before the load completed.
    if (UIChallengeCell* cell = self.Get()) cell->OnIconLoaded();
  });
}

void UIChallengeCell::OnIconLoaded() {
  auto picture = ReadPicture(iconLoad);
  if (!picture) return;  // the cell keeps its placeholder
  if (uncomplitedPicture) uncomplitedPicture->PuzzlePreset(picture);
  if (finishedImage) finishedImage->PuzzlePreset(picture);
}

void UIChallengeCell::ReleaseIcon() {
  if (iconLoad.IsValid()) engine::Platform::Assets().Release(iconLoad);
  // Clearing the handle lets LoadIcon and OnDestroy both call this without releasing the same load
  // twice.
  iconLoad = {};
}

void UIChallengeCell::OnDestroy() {
  // Drops the timer's listener, so a timer that outlives the cell cannot call into it.
  if (timer) timer->OnTimerFinished.RemoveListener(this, &UIChallengeCell::OnTimerEnded);
  ReleaseIcon();
}

}  // namespace plenora

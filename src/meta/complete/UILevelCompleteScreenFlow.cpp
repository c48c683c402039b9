// What the level-complete screen does after its next button: the gift and chest roads, the gem
// payment, the multiplier panel, the rank step and leaving for the level map.
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/task/OperationCanceled.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/director/Director.h"
#include "frame/director/GlobalSettings.h"
#include "frame/events/EventBus.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "frame/ui/IUIScreensController.h"
#include "frame/ui/UIManager.h"
#include "frame/ui/UIScreens.h"
#include "meta/biggift/UIBigGiftScreen.h"
#include "meta/chestroom/UIChestRoomScreen.h"
#include "puzzle/content/LevelCompleteNextButtonClickedEvent.h"
#include "meta/complete/RewardsViewComponent.h"
#include "meta/complete/UILevelCompleteScreen.h"
#include "meta/counters/MoneyDefaultCounter.h"
#include "meta/multiplier/MoneyRewardInCompletePuzzle.h"
#include "meta/ranks/UpdatedUserRankView.h"
#include "meta/ranks/UserRanksCollection.h"
#include "progress/Inventory.h"
#include "puzzle/content/ContentManager.h"
#include "services/advertising/AdvertisingHelper.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/IAnalyticsEventBuilder.h"
#include "services/channel/KivAdsManager.h"
#include "services/host/AppHost.h"

namespace plenora {

namespace {
// Both the fade tweens and the delayed call in TryShowRanks use this length, so the elements are
// switched off only once their fade has had its full time.
constexpr float kMainElementsFadeSeconds = 0.25f;
constexpr const char* kNextButtonInterstitial = "ad_interstitial_next_button";
}  // namespace

// The button goes dead first, so one press cannot start two roads; OnCollectionEntered(false)
// makes it live again. A level completed before takes the short way straight to NextLevelFlow,
// without gems or a rank step.
void UILevelCompleteScreen::NextLevelButton_OnClick() {
  if (nextLevelButton) nextLevelButton->SetInteractable(false);
  if (auto* bus = Director::EventBus()) bus->Publish(LevelCompleteNextButtonClickedEvent{level_});
  // A press after a failed return to the map only tries the return again: the rewards are paid.
  if (isCompletedBefore_ || nextPressed_) {
    NextLevelFlow();
  } else {
    nextPressed_ = true;
    StartTask([this] { return GiftSequence(); }, "level complete: rewards");
  }
  for (engine::Node* effect : particles)
    if (effect) effect->SetActive(false);
}

// Picks one road per completed level. The tuning must be read first, because ChooseBranch,
// AcquireGemsReward, the multiplier check and the rank step all work from tuning_. A missing
// inventory counts as zero levels and zero keys. On the gift and chest roads the gems are paid,
// and their flight awaited, before the child screen is created.
engine::Task<void> UILevelCompleteScreen::GiftSequence() {
  tuning_ = LevelCompleteTuning::Read(AppHost::State() != AppHostState::NotConfigured ? AppHost::RemoteConfig() : nullptr);
  Inventory* inventory = Director::Inventory();
  const int completed = inventory ? inventory->CompletedLevelsCount() : 0;
  const int keys = inventory ? inventory->Keys() : 0;
  switch (ChooseBranch(isGetGift_, completed, keys, tuning_)) {
    case CompleteBranch::BigGift:
      co_await AcquireGemsReward();
      co_await RunChildScreen<UIBigGiftScreen>("big gift");
      co_return;
    case CompleteBranch::ChestRoom:
      co_await AcquireGemsReward();
      co_await RunChildScreen<UIChestRoomScreen>("chest room");
      co_return;
    case CompleteBranch::RewardsAndRanks:
      break;
  }
  co_await RewardsAndRanksSequence();
}

// The gift and chest roads: the child screen takes over once it has appeared, and the map comes
// back when it completes. Ranks and the multiplier are not part of these roads.
template <class TScreen>
engine::Task<void> UILevelCompleteScreen::RunChildScreen(const char* what) {
  KivAdsManager::hideOriginAds();
  UIManager* ui = Director::UI();
  TScreen* created = ui ? ui->Screens().CreateScreen<TScreen>() : nullptr;
  if (!created) {
    engine::Log::Error(std::string("[UILevelCompleteScreen] the ") + what + " did not open; back to the map");
    NextLevelFlow();
    co_return;
  }
  // The handle goes empty when the child is destroyed. That is how the catch below tells a lost
  // child from the end of this screen, and how the later callback avoids touching a dead child.
  engine::Handle<TScreen> child(created);
  created->Show();
  bool childLost = false;
  try {
    co_await created->AwaitShow();
    // Only after the child has fully appeared, so that the player does not see a gap between the
    // two screens.
    HideUnderChild();
    co_await created->AwaitCompletion();
  } catch (const engine::OperationCanceled&) {
    // The child's waits end with it; this screen's own end goes on ending the road.
    if (child) throw;
    childLost = true;
  }
  if (childLost) {
    engine::Log::Error(std::string("[UILevelCompleteScreen] the ") + what + " went away early; back to the map");
    ShowAgain();
    NextLevelFlow();
    co_return;
  }
  // This road calls EnterCollection itself instead of going through NextLevelFlow, so it has to
  // set the flag that keeps NextLevelFlow from starting a second return.
  leaving_ = true;
  AdvertisingHelper::TryShowInterstitial(kNextButtonInterstitial, &UILevelCompleteScreen::OnInterstitialResult);
  PlaygroundsManager* playgrounds = Director::Playgrounds();
  engine::Handle<UILevelCompleteScreen> self(this);
  // Runs with the outcome of the return to the map. The child is hidden in both cases, and each
  // screen is reached through its handle because either may be gone by then. On failure ShowAgain
  // must bring the node back before OnCollectionEntered(false) restores the elements and the
  // button.
  auto entered = [self, child](bool done) {
    if (TScreen* screen = child.Get()) screen->Hide();
    UILevelCompleteScreen* complete = self.Get();
    if (!complete) return;
    if (done) {
      complete->HideInternal();
      return;
    }
    // The room is over: the player goes on from this screen's next button.
    complete->ShowAgain();
    complete->OnCollectionEntered(false);
  };
  // Having no playgrounds manager is handled as a map that failed to open, so the player gets the
  // next button back.
  if (!playgrounds) {
    entered(false);
    co_return;
  }
  playgrounds->EnterCollection(entered);
}

void UILevelCompleteScreen::HideUnderChild() {
  // Hidden without its animation: the child screen covers it and takes its place in the stack.
  if (IUIScreensController* controller = Controller()) controller->UnregisterScreen(this);
  GetNode()->SetActive(false);
}

// Undoes HideUnderChild. If the child was lost before it had appeared, HideUnderChild never ran
// and the node is still active, so registering the screen a second time is skipped.
void UILevelCompleteScreen::ShowAgain() {
  if (GetNode()->ActiveSelf()) return;
  ShowInternal();
  GetNode()->SetActive(true);
}

// The road without a child screen. With the multiplier panel, AcquireGemsReward is not called: the
// reward goes to the panel, whose callback leads on to TryShowRanks. Otherwise the gems are paid
// here, and the rank step waits until they have landed.
engine::Task<void> UILevelCompleteScreen::RewardsAndRanksSequence() {
  const int reward = LevelGemReward(levelType_, tuning_);
  const int completed = Director::Inventory() ? Director::Inventory()->CompletedLevelsCount() : 0;
  if (moneyReward && ShouldShowMultiplier(reward, levelType_, completed, tuning_)) {
    // The fade and the panel finish long after this coroutine has returned, so their callbacks
    // hold a handle and do nothing once the screen is gone.
    engine::Handle<UILevelCompleteScreen> self(this);
    FadeOutMainElements(true, [self, reward] {
      UILevelCompleteScreen* screen = self.Get();
      if (!screen || !screen->moneyReward) return;
      KivAdsManager::hideOriginAds();
      const ContentManager* content = Director::Content();
      const std::vector<float> multipliers = content ? content->RewardMultipliers().GetMultipliers() : std::vector<float>{};
      screen->moneyReward->ShowReward(reward, multipliers, [self] {
        if (UILevelCompleteScreen* s = self.Get()) s->TryShowRanks();
      });
    });
    co_return;
  }
  co_await AcquireGemsReward();
  TryShowRanks();
}

// Pays the level's gems and then plays their flight to the counter. A reward of zero or less, or a
// missing inventory, ends it without payment.
engine::Task<void> UILevelCompleteScreen::AcquireGemsReward() {
  const int amount = LevelGemReward(levelType_, tuning_);
  Inventory* inventory = Director::Inventory();
  if (amount <= 0 || !inventory) co_return;
  // The payment comes before the animation, so a flight that is cut short, or cannot play for want
  // of a counter or a start node, costs the player nothing. With 120 gems and a reward of 25 the
  // inventory already holds 145 when the first gem takes off.
  inventory->Money(inventory->Money() + amount);
  engine::Node* from = rewardsView ? rewardsView->GemsRoot() : nullptr;
  if (!moneyCounter || !from) co_return;
  const engine::Vec2 position = from->Transform().WorldPosition();
  co_await moneyCounter->AnimateExplosion(position, 0.35f, 1.25f, 0.35f, amount,
                                          MoneyRewardInCompletePuzzle::FlyingGemsCount(amount));
}

// Works out the rank progress, keeps it in the fields that the getters expose, and plays it on the
// rank view. Each way out ends in NextLevelFlow, either at once when there is nothing to show or
// through the leave callback.
void UILevelCompleteScreen::TryShowRanks() {
  const UserRanksCollection* ranks = Director::GlobalSettings() ? Director::GlobalSettings()->RanksCollection() : nullptr;
  Inventory* inventory = Director::Inventory();
  if (!ranks || !inventory || ranks->RanksCount() == 0) {
    NextLevelFlow();
    return;
  }
  const int experience = inventory->UserExperience();
  const int index = ranks->GetRankIndexByExperience(experience);
  // Clamped to the last rank: with 5 ranks, index 4 gives next 4 instead of 5, so at the top both
  // values passed to ShouldRunRankStep are equal.
  const int next = std::min(index + 1, ranks->RanksCount() - 1);
  if (!ShouldRunRankStep(tuning_.showRank, index, next, inventory->CompletedLevelsCount())) {
    NextLevelFlow();
    return;
  }
  const ContentManager* content = Director::Content();
  const int earned = content ? content->RanksSettings().GetRewardSizeByPuzzleOnRank(index) : 0;
  // Both percentages are measured towards the same rank, index + 1, so the bar runs on one scale.
  // If the new experience passes that rank, the value is cut to 1. For example, 90 experience plus
  // 20 earned gives 110; if the next rank starts at 100, isRankWasUpped_ becomes true. The
  // inventory still holds 90 until the stored callback runs.
  previousRankPercent_ = ranks->GetPercentToRank(experience, index + 1);
  updatedExperience_ = experience + earned;
  isRankWasUpped_ = ranks->GetRankIndexByExperience(updatedExperience_) > index;
  updatedRankPercent_ = std::min(1.0f, ranks->GetPercentToRank(updatedExperience_, index + 1));

  FadeOutMainElements(false, {});
  if (nextLevelButton) nextLevelButton->SetInteractable(false);
  engine::Handle<UILevelCompleteScreen> self(this);
  // Timed separately from the fade, because FadeOutMainElements reports at once when there are no
  // groups, while this step should come after the same pause either way.
  engine::Tweens::DelayedCall(kMainElementsFadeSeconds, [self] {
    UILevelCompleteScreen* screen = self.Get();
    if (!screen) return;
    KivAdsManager::hideOriginAds();
    screen->DisableMainElements();
    UpdatedUserRankView* view = screen->updateUserRankView;
    auto stored = [self] {
      if (UILevelCompleteScreen* s = self.Get()) s->StoreUpdatedExperience();
    };
    auto leave = [self] {
      if (UILevelCompleteScreen* s = self.Get()) s->NextLevelFlow();
    };
    if (!view) {
      // Without its view the step still counts: the experience is earned, the map comes back.
      stored();
      leave();
      return;
    }
    view->GetNode()->SetActive(true);
    if (screen->isRankWasUpped_) {
      view->BeginAnimationNewRank(screen->previousRankPercent_, stored, leave, true);
      const auto* ranksNow = Director::GlobalSettings() ? Director::GlobalSettings()->RanksCollection() : nullptr;
      // The rank is worked out from updatedExperience_ and not from the inventory, which may not
      // have received the new total yet.
      if (ranksNow) KivAdsManager::OnRankUpgrade(std::to_string(ranksNow->GetRankIndexByExperience(screen->updatedExperience_)));
    } else {
      view->BeginAnimationFillProgressBar(screen->previousRankPercent_, screen->updatedRankPercent_, stored, leave, false);
    }
  })->SetOwner(this);
}

// Writes the finished total from TryShowRanks rather than adding to the inventory, so a repeated
// call would not count the level twice.
void UILevelCompleteScreen::StoreUpdatedExperience() {
  if (Inventory* inventory = Director::Inventory())
    inventory->UserExperience(updatedExperience_);
}

// Fades the groups together and calls onCompleted once. With no usable group it calls back at
// once, so the road does not stall. An empty function is allowed.
void UILevelCompleteScreen::FadeOutMainElements(bool isDisableAfter, std::function<void()> onCompleted) {
  // Null entries are dropped first; otherwise a null at the end of the list would leave no fade
  // marked as last and the callback would never run.
  std::vector<engine::CanvasGroup*> groups;
  for (engine::CanvasGroup* group : canvasGroupsMainElements)
    if (group) groups.push_back(group);
  if (groups.empty()) {
    if (onCompleted) onCompleted();
    return;
  }
  // The fades outlive this call, so their completion handlers share ownership of the one callback.
  auto done = std::make_shared<std::function<void()>>(std::move(onCompleted));
  for (size_t i = 0; i < groups.size(); ++i) {
    engine::Handle<engine::CanvasGroup> target(groups[i]);
    const bool last = i + 1 == groups.size();
    engine::Tweens::Float(groups[i]->alpha, 0.0f, kMainElementsFadeSeconds,
                          [target](float a) {
                            if (auto* g = target.Get()) g->alpha = a;
                          })
        ->SetOwner(this)
        ->OnComplete([target, last, isDisableAfter, done] {
          if (isDisableAfter)
            if (auto* g = target.Get()) g->GetNode()->SetActive(false);
          if (last && *done) (*done)();
        });
  }
}

void UILevelCompleteScreen::DisableMainElements() {
  for (engine::CanvasGroup* group : canvasGroupsMainElements)
    if (group) group->GetNode()->SetActive(false);
}

// Leaves for the map. While one attempt is running, further calls are ignored; a failed attempt
// clears the flag again. The map is requested right after the interstitial call, without waiting
// for the ad's result.
void UILevelCompleteScreen::NextLevelFlow() {
  if (leaving_) return;
  leaving_ = true;
  AdvertisingHelper::TryShowInterstitial(kNextButtonInterstitial, &UILevelCompleteScreen::OnInterstitialResult);
  PlaygroundsManager* playgrounds = Director::Playgrounds();
  if (!playgrounds) {
    OnCollectionEntered(false);
    return;
  }
  engine::Handle<UILevelCompleteScreen> self(this);
  playgrounds->EnterCollection([self](bool entered) {
    if (UILevelCompleteScreen* screen = self.Get()) screen->OnCollectionEntered(entered);
  });
}

// On success leaving_ stays set, so nothing can start another return. On failure the state that
// the roads changed is put back: the rank view goes off, and the groups need both an active node
// and full alpha, since fading and disabling are separate steps.
void UILevelCompleteScreen::OnCollectionEntered(bool entered) {
  if (entered) {
    Hide();
    return;
  }
  // Hiding now would leave the player on a finished board: the button stays for another try.
  engine::Log::Error("[UILevelCompleteScreen] the level map did not open; the next button tries again");
  leaving_ = false;
  if (updateUserRankView) updateUserRankView->GetNode()->SetActive(false);
  for (engine::CanvasGroup* group : canvasGroupsMainElements) {
    if (!group) continue;
    group->GetNode()->SetActive(true);
    group->alpha = 1.0f;
  }
  if (nextLevelButton) nextLevelButton->SetInteractable(true);
}

// Static, because the ad may report after the screen is gone. Only a shown ad is counted, and the
// host state is checked before its analytics are asked for.
void UILevelCompleteScreen::OnInterstitialResult(InterstitialResult result) {
  if (result != InterstitialResult::Succeeded || AppHost::State() == AppHostState::NotConfigured) return;
  IAnalytics* analytics = AppHost::Analytics();
  if (!analytics) return;
  analytics->CreateEvent("watch_ad")->AddParameter("type", "interstitial").AddParameter("source", "win_next_button").Send();
  analytics->AddUserProperty("watch_ad_interstitial", 1);
}

}  // namespace plenora

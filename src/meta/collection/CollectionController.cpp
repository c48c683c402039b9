/*
 * Builds the map's scrolling list of level blocks, keeps the player's place in it and decides what
 * to put in front of the player on arrival. Initialize fills the list and may open the challenge
 * announcement or a rewarded level offer; the next Update restores the place again and then tries
 * the tutorial pointer. The place is shared through scrollPosition() as a fraction, written when
 * the list moves or a level is entered. blocksViews mirrors the active blocks and is what the
 * tutorial searches.
 */
#include "meta/collection/CollectionController.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollList.h"
#include "frame/director/Director.h"
#include "frame/ui/UIManager.h"
#include "meta/collection/CollectionSignals.h"
#include "meta/collection/CollectionTutorialView.h"
#include "meta/collection/LevelButton.h"
#include "meta/collection/LevelsBlockView.h"
#include "meta/collection/UIBottomOverlayScreen.h"
#include "meta/rewarded/UIRewardedLevelScreen.h"
#include "progress/Inventory.h"
#include "puzzle/content/ContentManager.h"
#include "services/channel/KivAdsManager.h"
#include "tutorials/TutorialKeys.h"

namespace plenora {
namespace {

// Looked up anew by each callback instead of being captured, so a missing content manager shows up
// as null and not as a stale pointer.
std::vector<LevelsBlockConfig>* Blocks() {
  ContentManager* content = Director::Content();
  return content ? &content->LevelsProgression().blocks : nullptr;
}

}  // namespace

void CollectionController::OnEnable() {
  LevelButton::OnButtonClickEnterGame().AddListener(this, &CollectionController::SaveScrollPosition);
}

void CollectionController::OnDisable() {
  LevelButton::OnButtonClickEnterGame().RemoveListener(this, &CollectionController::SaveScrollPosition);
}

void CollectionController::Initialize() {
  FillBlocks();
  const int levelsToUnlock = collection_signals::LevelsToUnlockChallenge();
  const bool popupAvailable = collection_signals::IsRewardedLevelPopupAvailable();
  Inventory* inventory = Director::Inventory();
  const int completed = inventory ? inventory->CompletedLevelsCount() : 0;
  engine::Log::Info("CompletedLevelsCount" + std::to_string(completed));
  engine::Log::Info("completedLevelsCountToUnlockChallenge" + std::to_string(levelsToUnlock));
  // The announcement comes first and at most one of the two opens. It needs enough completed
  // levels and a challenge not yet unlocked: with a threshold of 10, the tenth level brings it up.
  if (inventory && completed >= levelsToUnlock && !inventory->IsChallengeUnlocked()) {
    UIBottomOverlayScreen::OpenChallengeAnnouncement();
  } else if (popupAvailable) {
    OfferRewardedLevel();
  }
  isInitialized = true;
  // FillBlocks has already moved the list once; this asks Update for a second move, after which
  // the tutorial can look for its button. OnMoveFinished therefore fires for both.
  movePending_ = true;
}

void CollectionController::FillBlocks() {
  if (!scroll) {
    engine::Log::Error("[CollectionController] the map has no scroll list");
    return;
  }
  std::vector<LevelsBlockConfig>* blocks = Blocks();
  const int count = blocks ? static_cast<int>(blocks->size()) : 0;
  // Chosen once from the list's width and copied into both the binder and the height callback, so
  // that a block's reserved height matches the grid it is laid out with.
  const LevelsGrid grid = LevelsGrid::ForDevice(scroll->Transform().Size().x);
  scroll->SetItemBuilder([address = blockTemplate](engine::Node& content) {
    return engine::Templates::Instantiate(address, &content);
  });
  scroll->SetItemBinder([this, grid](engine::Node& item, int index) {
    std::vector<LevelsBlockConfig>* all = Blocks();
    auto* view = item.GetComponent<LevelsBlockView>();
    // The index is tested against the current block list, which may be shorter than when the count
    // was set.
    if (!view || !all || index >= static_cast<int>(all->size())) return;
    view->grid = grid;
    view->Initialize((*all)[index]);
    // Binding can change which blocks are on show, so the mirror is rebuilt each time.
    CollectBlockViews();
  });
  scroll->SetItemHeights([grid](int index) {
    std::vector<LevelsBlockConfig>* all = Blocks();
    if (!all || index >= static_cast<int>(all->size())) return 0.0f;
    return grid.HeightFor(LevelsBlockView::ShownButtonsCount((*all)[index]));
  });
  // Set last, when builder, binder and heights are all in place.
  scroll->SetItemCount(count);
  CollectBlockViews();
  Move();
}

void CollectionController::CollectBlockViews() {
  blocksViews.clear();
  if (!scroll || !scroll->Content()) return;
  for (const auto& child : scroll->Content()->Children()) {
    auto* view = child->GetComponent<LevelsBlockView>();
    // Inactive children are left out, so the search for a button sees only blocks in use.
    if (view && child->ActiveSelf()) blocksViews.push_back(view);
  }
}

// Turns the offset from the top into a fraction where 1 is the top: 300 of 1200 gives 0.75. A list
// too short to scroll counts as being at the top, which also avoids dividing by zero.
float CollectionController::NormalizedScrollPosition() const {
  if (!scroll) return 1.0f;
  const float max = scroll->MaxScrollPosition();
  return max > 0 ? 1.0f - scroll->ScrollPosition() / max : 1.0f;
}

void CollectionController::SaveScrollPosition() {
  if (scroll) scrollPosition() = NormalizedScrollPosition();
}

void CollectionController::Move() {
  if (!scroll) return;
  scroll->StopMovement();
  // The reverse of NormalizedScrollPosition: 0.75 of a 1200 range gives 300. If the range is now
  // 1000 it gives 250, the same relative place.
  scroll->SetScrollPosition((1.0f - scrollPosition()) * scroll->MaxScrollPosition());
  // Remembered so that Update does not take this move for the player's scrolling and save it back.
  lastScroll_ = scroll->ScrollPosition();
  CollectBlockViews();
  OnMoveFinished().Invoke();
}

void CollectionController::Update(float) {
  if (!isInitialized || !scroll) return;
  // Nothing is saved before the pending move, so the list's starting offset cannot overwrite the
  // stored place.
  if (movePending_) {
    movePending_ = false;
    Move();
    ShowTutorial();
    return;
  }
  if (scroll->ScrollPosition() != lastScroll_) {
    lastScroll_ = scroll->ScrollPosition();
    SaveScrollPosition();
  }
}

// Returns the level right after the last started one, if it is an unfinished rewarded level and a
// video is ready; otherwise null. The cheap checks on saved data come before the question to the
// ads.
LevelConfig* CollectionController::RewardedLevelToOffer() {
  const Inventory* inventory = Director::Inventory();
  ContentManager* content = Director::Content();
  if (!inventory || !content || inventory->LastStartedCollectionLevelId().empty()) return nullptr;
  if (!collection_signals::IsRewardedLevelPopupAvailable()) return nullptr;
  if (!KivAdsManager::isRewardedAvailable(KivAdsManager::level_up_mfzs)) return nullptr;
  LevelConfig* next = content->LevelsProgression().GetNextLevelConfig(inventory->LastStartedCollectionLevelId());
  // A replay pays nothing: a picture already finished is not worth a video.
  return next && next->type == LevelType::Rewarded && !inventory->IsLevelComplete(next->id) ? next : nullptr;
}

const LevelConfig* CollectionController::NextLevelToPlay() {
  const Inventory* inventory = Director::Inventory();
  ContentManager* content = Director::Content();
  if (!inventory || !content) return nullptr;
  // Levels may be finished out of order; the first one left open is the one to point at. Levels
  // behind a video are a choice, not the way on.
  for (int i = 0; i < content->LevelsCount(); ++i) {
    const LevelConfig* level = content->GetLevelConfig(i);
    // With levels 1 and 3 finished, 2 is returned, unless it is a rewarded one; then the search
    // goes on to 4.
    if (level && level->type != LevelType::Rewarded && !inventory->IsLevelComplete(level->id)) return level;
  }
  return nullptr;
}

void CollectionController::OfferRewardedLevel() {
  LevelConfig* level = RewardedLevelToOffer();
  if (!level) return;
  UIManager* ui = Director::UI();
  auto* offer = ui ? ui->Screens().CreateScreen<UIRewardedLevelScreen>() : nullptr;
  if (offer) {
    offer->Show(*level);
  } else {
    engine::Log::Error("[CollectionController] the offer of '" + level->id + "' could not open");
  }
}

void CollectionController::ShowTutorial() {
  const Inventory* inventory = Director::Inventory();
  ContentManager* content = Director::Content();
  if (!inventory || !content || inventory->IsTutorialComplete(TutorialKeys::Tutorials::Collection)) return;
  // One pointer at a time, and an empty template name turns the tutorial off.
  if (tutorialView || tutorialTemplate.empty()) return;
  const LevelConfig* next = NextLevelToPlay();
  if (!next) return;
  LevelButton* target = nullptr;
  // Only active blocks are searched. If the next level lies in a block that is not among them, no
  // button is found and no pointer appears.
  for (LevelsBlockView* view : blocksViews) {
    if ((target = view->FindButton(next->id))) break;
  }
  // A button under a hidden parent has no visible place to point at.
  if (!target || !target->GetNode()->ActiveInHierarchy()) return;
  engine::Node* parent = canvas ? canvas : GetNode();
  engine::Node* made = engine::Templates::Instantiate(tutorialTemplate, parent);
  auto* view = made ? made->GetComponent<CollectionTutorialView>() : nullptr;
  engine::Canvas* rootCanvas = target->GetNode()->GetComponentInParent<engine::Canvas>();
  if (!view || !rootCanvas) {
    engine::Log::Error("[CollectionController] the tutorial pointer template \"" + tutorialTemplate + "\" is broken");
    // The instance was already added to the scene, so it has to be removed on this path too.
    if (made) engine::Destroy(made);
    return;
  }
  // The button's centre goes from its local rectangle to world space, then through the root canvas
  // to screen coordinates.
  const engine::Vec2 centre = target->Transform().TransformPoint(target->Transform().GetRect().Center());
  // Kept only if the view accepts the target; otherwise tutorialView stays null and a later call
  // may try again.
  if (view->Initialize(*target, rootCanvas->RootCanvas()->WorldToScreen(centre))) {
    tutorialView = view;
  } else {
    engine::Destroy(made);
  }
}

}  // namespace plenora

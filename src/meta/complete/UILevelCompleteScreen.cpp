/*
 * Presents a finished level: it pays the keys, announces the rewards and takes the played board
 * over from the gameplay scene to show it as a picture or a model. Show does the bookkeeping at
 * once and leaves the sound, the board's move and the opening animation to a task one frame later.
 * When the puzzle is destroyed, the adopted board is replaced by a still copy of its triangles.
 * Apart from this path, the next button is kept above a bottom banner while the screen is enabled.
 * Hiding finishes only when the closing clip reports its end.
 */
#include "meta/complete/UILevelCompleteScreen.h"

#include <algorithm>

#include "board/buttons/HintButton.h"
#include "board/buttons/UndoButton.h"
#include "board/controller/PuzzleController.h"
#include "board/view/PuzzleView.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "frame/director/Director.h"
#include "frame/events/EventBusExtension.h"
#include "frame/services/IServiceContainer.h"
#include "frame/ui/safearea/ScreenSafeArea.h"
#include "meta/complete/FinishedPicture.h"
#include "meta/complete/RewardsViewComponent.h"
#include "meta/complete/UILevelCompleteScreenModelController.h"
#include "progress/Inventory.h"
#include "puzzle/content/ContentManager.h"
#include "puzzle/content/LevelConfig.h"
#include "puzzle/model/PuzzleEvents.h"
#include "services/advertising/BannerStatusEvent.h"
#include "services/advertising/IAdvertising.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/audio/SoundsManager.h"
#include "services/audio/VibrationManager.h"
#include "frame/session/RunningGame.h"
#include "services/channel/KivAdsManager.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace plenora {

namespace {
// Null until the host is configured; LevelCompleteTuning::Read then keeps its defaults.
IRemoteConfig* Remote() { return AppHost::State() != AppHostState::NotConfigured ? AppHost::RemoteConfig() : nullptr; }

PuzzleController* CurrentPuzzle() {
  auto* container = Director::Container();
  return container ? container->GetService<PuzzleController>() : nullptr;
}
}  // namespace

void UILevelCompleteScreen::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

// --- opening ---

void UILevelCompleteScreen::Show(const LevelPreset& levelPreset, plenora::LevelType levelType,
                                 const LevelCompletion& completion) {
  ShowInternal();
  level_ = levelPreset;
  levelType_ = levelType;
  // Read once per showing, so the rewards and the choice of picture or model rest on the same
  // values even if the remote ones change meanwhile.
  tuning_ = LevelCompleteTuning::Read(Remote());
  isCompletedBefore_ = completion.completedBefore;

  int levelNumber = 0;
  ContentManager* content = Director::Content();
  // Nothing for a level outside the progression (a daily level).
  LevelConfig* config = content ? content->GetLevelConfig(level_.ID(), levelNumber) : nullptr;
  levelNumberText_ = config && levelNumber > 0 ? std::to_string(levelNumber) : std::string();

  // The counters and the number come from the record taken before the completion was counted; the
  // inventory would by now answer with the state after it.
  AnalyticsHelper::LogLevelCompleted(level_.ID(), completion.save, completion.levelNumber);

  ShowRewards(config);
  if (levelLabel) levelLabel->SetText("完成第" + levelNumberText_ + "关");

  // The flag keeps a second Show from subscribing again. Unlike the banner subscription, this one
  // lasts until OnDestroy, so the board is still replaced if the puzzle goes while the screen is
  // disabled.
  if (auto* bus = Director::EventBus(); bus && !subscribedPuzzle_) {
    EventBusExtension::SubscribeAssignable(*bus, this, &UILevelCompleteScreen::OnPuzzleDestroyed);
    subscribedPuzzle_ = true;
  }
  StartTask([this] { return OpenAfterFrame(); }, "level complete: opening");
  ShowPicture();
  if (KivAdsManager::instance()) KivAdsManager::instance()->showOriginAds();
}

void UILevelCompleteScreen::ShowRewards(const LevelConfig* config) {
  Inventory* inventory = Director::Inventory();
  const int completed = inventory ? inventory->CompletedLevelsCount() : 0;
  const int keysBefore = inventory ? inventory->Keys() : 0;
  const RewardsLayout layout = LayoutRewards(config, levelType_, isCompletedBefore_, completed, keysBefore, tuning_);

  // The keys are written only when they change, and a failed write is logged without stopping the
  // screen from opening.
  if (inventory && layout.keysAfter != keysBefore) {
    try {
      inventory->Keys(layout.keysAfter);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("[UILevelCompleteScreen] the keys could not be saved: ") + e.what());
    }
  }
  isGetGift_ = layout.isGetGift;
  if (isCompletedBefore_ && nextLevelButtonLabel) nextLevelButtonLabel->SetText(previouslyCompletedLevelButtonText);
  if (rewardsView) rewardsView->Show(layout.gems, layout.keysShown, layout.isGetGift, layout.isWithActiveLabel);

  const int hints = HintButton::useHintTimes();
  const int undos = UndoButton::useUndoTimes();
  // Without a config there is no level id or type to report, so the running game's challenge id
  // and the fixed type "daily" stand in.
  if (!config) {
    KivAdsManager::OnInGame(RunningGame::Current().currentChallengeid, hints, undos, "daily", "1");
    return;
  }
  KivAdsManager::OnInGame(std::to_string(config->inScrollViewId), hints, undos, std::string(LevelTypeName(config->type)),
                          "1");
}

engine::Task<void> UILevelCompleteScreen::OpenAfterFrame() {
  // The rest of Show runs during this wait, so ShowPicture has already switched the model's node
  // on or off when TransferPuzzle looks at it.
  co_await engine::NextFrame();
  if (auto* sounds = Director::Sounds()) sounds->PlaySound("level_complete");
  TransferPuzzle();
  Play(animator, "Show", "Animator_OnShown");
}

void UILevelCompleteScreen::ShowPicture() {
  PuzzleController* puzzle = CurrentPuzzle();
  const bool hasModel = puzzle && puzzle->Resources().Model() != nullptr;
  // The model also needs its controller; if either is missing the flat picture is shown. The two
  // roots get opposite states, so they never show together.
  const bool model = ShowsModel(tuning_.winScreen, hasModel) && modelController;
  if (puzzleRoot) puzzleRoot->SetActive(!model);
  if (modelController) modelController->GetNode()->SetActive(model);
}

void UILevelCompleteScreen::TransferPuzzle() {
  PuzzleController* puzzle = CurrentPuzzle();
  PuzzleView* view = puzzle ? puzzle->View() : nullptr;
  if (!view || !puzzleRoot) {
    engine::Log::Warning("[UILevelCompleteScreen] no finished picture to show: the puzzle view is gone");
    return;
  }
  engine::Node& node = *view->GetNode();
  // Both sizes are read before the board changes parent, because its size is set again from
  // viewSize afterwards.
  const engine::Vec2 viewSize = node.Transform().Size();
  const engine::Vec2 rootSize = puzzleRoot->Transform().Size();
  // The shorter sides are compared: a board of 1000 by 1200 in a root of 600 by 800 gets 600 /
  // 1000 = 0.6. A board without size keeps scale 1 instead of dividing by zero.
  const float viewSide = std::min(viewSize.x, viewSize.y);
  const float scale = viewSide > 0.0f ? std::min(rootSize.x, rootSize.y) / viewSide : 1.0f;

  engine::Vec2 local;
  // The board's place on the screen must be taken while it still hangs under its old parent;
  // moving it first would lose the point where the zoom starts.
  const bool projected = engine::Canvas::TryScreenToLocal(*puzzleRoot, view->ScreenPosition(), local);
  if (!node.SetParent(puzzleRoot)) return;
  view->SetLinesVisibility(false);
  // Remembered only after the move succeeded, so OnPuzzleDestroyed never replaces a board that
  // this screen did not adopt.
  puzzleView_ = view;
  auto& t = node.Transform();
  // Centred anchors make the zoom's target of {0, 0} the middle of the root. The size and the old
  // screen position are then put back, so the board does not appear to jump.
  t.SetAnchors(engine::Vec2::Half(), engine::Vec2::Half());
  t.SetSize(viewSize);
  if (projected) t.SetWorldPosition(puzzleRoot->Transform().TransformPoint(local));

  // With the model shown there is no zoom: the board takes its final place and scale at once,
  // before the model controller receives it.
  if (modelController && modelController->GetNode()->ActiveSelf()) {
    t.SetAnchoredPosition({});
    t.SetLocalScale({scale, scale});
    modelController->Setup(node);
    return;
  }
  auto zoomOut = engine::Tweens::CreateSequence();
  zoomOut->Append(engine::Tweens::Scale(node, {scale, scale}, zoomOutDuration)->SetCurve(zoomOutCurve));
  // Join runs the move alongside the scaling, not after it.
  zoomOut->Join(engine::Tweens::Move(node, {0, 0}, zoomOutDuration)->SetCurve(zoomOutCurve));
  // The owner lets Kill(this) in OnDestroy end the zoom. The link ties it to the board's node,
  // which KeepPictureOf may destroy earlier.
  zoomOut->SetOwner(this);
  zoomOut->SetLink(node);
  zoomOut->OnComplete([] { VibrationManager::Play(VibrationType::Light); });
}

// The board's views hold on to the puzzle, which goes with the gameplay scene: keep a copy of
// the filled triangles on the screen and let the board go with the puzzle.
void UILevelCompleteScreen::OnPuzzleDestroyed(const PuzzleDestroyedEvent&) {
  if (PuzzleView* view = puzzleView_.Get()) KeepPictureOf(*view);
}

void UILevelCompleteScreen::KeepPictureOf(PuzzleView& view) {
  engine::Node& board = *view.GetNode();
  engine::Node* parent = board.Parent();
  engine::Node* triangles = view.TrianglesRoot();
  // Without a parent or a triangles layer no copy is made, but the board is still destroyed below.
  if (parent && triangles) {
    engine::Node* picture = parent->CreateChild("Picture");
    const auto& from = board.Transform();
    auto& to = picture->Transform();
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetPivot(from.Pivot());
    to.SetSizeDelta(from.SizeDelta());
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.SetLocalScale(from.LocalScale());
    // The copy takes the board's place among its siblings, so it keeps the same position in the
    // drawing order.
    picture->SetSiblingIndex(board.SiblingIndex());
    // The triangles layer and its batches fill the board, so the copies fill the picture.
    for (engine::MeshElement* batch : triangles->GetComponentsInChildren<engine::MeshElement>(true)) {
      engine::Node* copy = picture->CreateChild(batch->GetNode()->Name());
      copy->Transform().Stretch();
      copy->AddComponent<FinishedPicture>()->CopyFrom(*batch);
    }
  }
  // The handle is cleared before the node goes, so a later event finds no view and does nothing.
  puzzleView_.Reset();
  if (engine::Engine* engine = engine::Engine::Current()) {
    // The board goes at once, while the event is still being handled, because its views must not
    // outlive the puzzle they refer to.
    engine->DestroyImmediate(&board);
  } else {
    engine::Destroy(&board);
  }
}

// --- banner ---

void UILevelCompleteScreen::OnEnable() {
  if (nextLevelButton) nextLevelButton->OnClick().AddListener(this, &UILevelCompleteScreen::NextLevelButton_OnClick);
  if (AppHost::State() != AppHostState::NotConfigured && !subscribedBanner_) {
    EventBusExtension::SubscribeAssignable(AppHost::EventBus(), this, &UILevelCompleteScreen::OnBannerStatus);
    subscribedBanner_ = true;
  }
  // Banner events are missed while the screen is disabled, so the offset is worked out anew on
  // each enable.
  ApplyBannerOffset();
}

void UILevelCompleteScreen::OnDisable() {
  if (nextLevelButton) nextLevelButton->OnClick().RemoveListener(this, &UILevelCompleteScreen::NextLevelButton_OnClick);
  if (subscribedBanner_ && AppHost::State() != AppHostState::NotConfigured)
    EventBusExtension::UnsubscribeAssignable(AppHost::EventBus(), this, &UILevelCompleteScreen::OnBannerStatus);
  subscribedBanner_ = false;
}

void UILevelCompleteScreen::OnDestroy() {
  // Tweens owned by the screen are ended before the rest is torn down, so none of them runs on
  // against a destroyed screen.
  engine::Tweens::Kill(this);
  if (auto* bus = Director::EventBus(); bus && subscribedPuzzle_)
    EventBusExtension::UnsubscribeAssignable(*bus, this, &UILevelCompleteScreen::OnPuzzleDestroyed);
  subscribedPuzzle_ = false;
  UIScreen::OnDestroy();
}

void UILevelCompleteScreen::OnBannerStatus(const BannerStatusEvent&) { ApplyBannerOffset(); }

void UILevelCompleteScreen::ApplyBannerOffset() {
  if (!nextLevelButton) return;
  auto& t = nextLevelButton->GetNode()->Transform();
  // The resting position is stored once and each raise starts from it, so repeated banner events
  // do not add up. A button resting at 100 with a raise of 60 stands at 160 after every event and
  // returns to 100 when the banner goes.
  if (!hasButtonPosition_) {
    buttonPosition_ = t.AnchoredPosition();
    hasButtonPosition_ = true;
  }
  engine::Vec2 raise;
  IAdvertising* ads = AppHost::State() != AppHostState::NotConfigured ? AppHost::Advertising() : nullptr;
  engine::Vec2 size;
  BannerPosition position = BannerPosition::Bottom;
  // The button is raised only for a displayed bottom banner, and only when the safe area starts
  // above 0. The banner's height is converted to the node's units: 120 at 0.5 units per pixel
  // raises it by 60.
  if (ads && ScreenSafeArea::Current().area.y > 0 && ads->IsBannerDisplaying(size, position) &&
      position == BannerPosition::Bottom)
    raise.y = size.y * ScreenSafeArea::UnitsPerPixel(GetNode());
  t.SetAnchoredPosition(buttonPosition_ + raise);
}

// --- hiding ---

void UILevelCompleteScreen::Hide() {
  // This only starts the closing clip; HideInternal follows in OnClipEnded when
  // "Animator_OnHidden" arrives. The model and the ads do not wait for it.
  Play(animator, "Hide", "Animator_OnHidden");
  if (modelController) modelController->GetNode()->SetActive(false);
  KivAdsManager::hideOriginAds();
}

void UILevelCompleteScreen::OnClipEnded(const std::string& eventName) {
  if (eventName == "Animator_OnHidden") HideInternal();
}

}  // namespace plenora

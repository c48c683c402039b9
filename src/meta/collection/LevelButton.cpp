/*
 * Drives one pooled level button: Initialize binds a level and sets the look, LateUpdate checks
 * the position and loads or drops the picture, and a tap on an open level enters it, opens an
 * offer or plays a video first. A picture request prefers the binary file and falls back to JSON;
 * both loads end in OnPictureLoaded. Callbacks that can outlive the button hold a handle instead
 * of a raw pointer. Entering a level is guarded by one flag that all buttons share.
 */
#include "meta/collection/LevelButton.h"

#include <algorithm>
#include <exception>

#include "board/icons/UIPuzzleIconRenderer.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/assets/AssetLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "frame/director/Director.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "frame/ui/UIManager.h"
#include "frame/ui/screens/UIBackgroundLoader.h"
#include "meta/collection/CollectionSignals.h"
#include "meta/rewarded/UIRewardedLevelScreen.h"
#include "progress/Inventory.h"
#include "puzzle/content/LevelConfig.h"
#include "puzzle/content/LevelPreset.h"
#include "puzzle/model/preset/PuzzlePresetBinary.h"
#include "puzzle/model/preset/PuzzlePresetReader.h"
#include "services/channel/KivAdsManager.h"

namespace plenora {
namespace {

bool IsContentOpen() {
  const GlobalSettings* settings = Director::GlobalSettings();
  return settings && settings->IsContentOpenDebug();
}

void SetShown(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

void OpenRewardedLevelOffer(const LevelConfig& config) {
  UIManager* ui = Director::UI();
  auto* offer = ui ? ui->Screens().CreateScreen<UIRewardedLevelScreen>() : nullptr;
  if (offer) {
    offer->Show(config);
  } else {
    engine::Log::Error("[LevelButton] the offer of '" + config.id + "' could not open");
  }
}

// One counter serves all buttons and starts at 1, so the initial taskID_ of 0 matches no load.
std::uint64_t NextTaskID() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace

void LevelButton::Awake() {
  if (!button) button = GetComponent<engine::Button>();
}

void LevelButton::OnEnable() {
  if (button) button->OnClick().AddListener(this, &LevelButton::Button_OnClick);
}

// A button out of sight (its block recycled, itself hidden) keeps no picture.
void LevelButton::OnDisable() {
  if (button) button->OnClick().RemoveListener(this, &LevelButton::Button_OnClick);
  ReleasePicture();
}

void LevelButton::OnDestroy() { ReleasePicture(); }

// Clears config_ as well as the picture, so a button waiting in the pool ignores taps and
// visibility checks until the next Initialize.
void LevelButton::OnRelease() {
  ReleasePicture();
  config_ = nullptr;
  PoolingObject::OnRelease();
}

bool LevelButton::Initialize(LevelConfig& config, int levelNumber, bool unlocked) {
  if (!config.Preset()) {
    engine::Log::Error("Failed to find level preset for ID '" + config.id + "': the level is left out of the map");
    return false;
  }
  // Binding the same level again keeps the parsed picture, and RequestPicture below puts it back
  // into the cleared renderer without a load. Another level has to drop it first, or it would show
  // the old level's picture.
  if (config_ != &config) ReleasePicture();
  config_ = &config;
  number_ = levelNumber;
  isUnlocked = unlocked;
  if (numberLabel) numberLabel->SetText(std::to_string(levelNumber));
  if (iconRenderer) iconRenderer->Clear();
  SetShown(openRoot, unlocked);
  SetShown(closedRoot, !unlocked);
  const Inventory* inventory = Director::Inventory();
  SetShown(continueLabel, inventory && inventory->IsLevelInProgress(config.id));
  SetShown(incompleteRoot, true);

  const bool rewarded = config.type == LevelType::Rewarded;
  SetShown(videoIconRoot, rewarded);
  if (numberLabel) numberLabel->SetColor(rewarded ? videoColor : defaultColor);
  SetShown(premiumIconRoot, false);
  config.inScrollViewId = levelNumber;
  // Without a video to watch a rewarded level cannot be opened, so it is not offered at all.
  if (rewarded && GetNode()) GetNode()->SetActive(KivAdsManager::isRewardedAvailable(KivAdsManager::level_up_mfzs));
  RequestPicture();
  return true;
}

bool LevelButton::Initialize(const LevelButton& other) {
  if (!other.config_) return false;
  return Initialize(*other.config_, other.number_, other.isUnlocked);
}

// An unlocked level qualifies once it is finished, or at any time while the debug setting opens
// all content. The lock is tested first, so a locked button gets no picture even with that
// setting.
bool LevelButton::QualifiesForPicture() const {
  if (!config_ || !isUnlocked) return false;
  const Inventory* inventory = Director::Inventory();
  return IsContentOpen() || (inventory && inventory->IsLevelComplete(config_->id));
}

// Runs every frame while the button is near the screen, so it must be cheap to repeat: a filled
// renderer, a picture already parsed or a load under way each end it before another load starts.
void LevelButton::RequestPicture() {
  if (!iconRenderer || !iconRenderer->IsEmpty() || !QualifiesForPicture()) return;
  if (puzzlePreset_) {
    iconRenderer->PuzzlePreset(puzzlePreset_);
    SetShown(incompleteRoot, false);
    return;
  }
  if (load_.IsValid() || binaryLoad_.IsValid()) return;  // already on its way
  const LevelPreset* preset = config_->Preset();
  if (!preset) return;
  // Each request gets a new number, so the callback of an earlier, released load fails the
  // comparison in OnPictureLoaded and cannot touch the new one.
  taskID_ = NextTaskID();
  // The compact form: parsing a picture's JSON while the map scrolls costs frames.
  const std::string binary = PuzzlePresetBinary::PathBeside(preset->PuzzleReference());
  if (!binary.empty() && engine::Platform::Assets().Exists(binary)) {
    binaryLoad_ = engine::Platform::Assets().LoadBytesAsync(binary);
    engine::Handle<LevelButton> self(this);
    binaryLoad_.Completed([self, taskID = taskID_](const engine::AssetHandle<std::vector<std::uint8_t>>&) {
      if (LevelButton* button = self.Get()) button->OnPictureLoaded(taskID);
    });
    return;
  }
  LoadJsonPicture();
}

// Keeps the current taskID_, because after an unusable binary file this is still the same request.
void LevelButton::LoadJsonPicture() {
  load_ = config_->Preset()->LoadPuzzle(engine::Platform::Assets());
  engine::Handle<LevelButton> self(this);
  load_.Completed([self, taskID = taskID_](const engine::AssetHandle<std::string>&) {
    if (LevelButton* button = self.Get()) button->OnPictureLoaded(taskID);
  });
}

void LevelButton::OnPictureLoaded(std::uint64_t taskID) {
  if (taskID != taskID_) return;
  std::optional<plenora::PuzzlePreset> preset;
  std::string loaded;
  // A valid handle tells which load has finished: RequestPicture starts nothing while either is
  // valid, and the binary handle is emptied before the JSON load begins.
  if (binaryLoad_.IsValid()) {
    loaded = binaryLoad_.Address();
    if (binaryLoad_.Status() == engine::AsyncOperationStatus::Succeeded)
      preset = PuzzlePresetBinary::Read(binaryLoad_.Result(), binaryLoad_.Address());
    const std::string address = binaryLoad_.Address();
    engine::Platform::Assets().Release(binaryLoad_);
    binaryLoad_ = {};
    if (!preset) {
      // The JSON beside it holds the same picture; the bad file's reason is logged already.
      engine::Log::Warning("[Collection] '" + address + "' is not usable; reading the JSON picture instead");
      if (QualifiesForPicture()) LoadJsonPicture();
      return;
    }
  } else {
    // ReleasePicture leaves taskID_ alone, so the callback of a released load can still pass the
    // number check when no new request followed. It finds both handles empty and stops here.
    if (!load_.IsValid() || load_.Status() != engine::AsyncOperationStatus::Succeeded) return;
    loaded = load_.Address();
    preset = PuzzlePresetReader::Read(load_.Result(), loaded);
  }
  // The level is tested again because the button's state may have changed during the load. After
  // unreadable JSON load_ stays held, which keeps RequestPicture from fetching the same file every
  // frame; ReleasePicture ends that.
  if (!preset || !QualifiesForPicture()) return;  // the reader said why; the button keeps its "incomplete" look
  engine::Log::Info("===" + config_->Preset()->Name() + "," + loaded);
  // The button keeps its own reference beside the renderer's, so a cleared renderer can be
  // refilled without reading the file again.
  puzzlePreset_ = std::make_shared<const plenora::PuzzlePreset>(std::move(*preset));
  if (iconRenderer) iconRenderer->PuzzlePreset(puzzlePreset_);
  SetShown(incompleteRoot, false);
}

// Works with nothing loaded, so disabling, destruction, pooling and scrolling away can each call
// it, in any order and more than once.
void LevelButton::ReleasePicture() {
  if (load_.IsValid()) engine::Platform::Assets().Release(load_);
  load_ = {};
  if (binaryLoad_.IsValid()) engine::Platform::Assets().Release(binaryLoad_);
  binaryLoad_ = {};
  puzzlePreset_.reset();
  if (iconRenderer) iconRenderer->Clear();
}

void LevelButton::ShowIconRenderer() {
  SetShown(contentRoot, true);
  RequestPicture();
}

void LevelButton::HideIconRenderer() {
  SetShown(contentRoot, false);
  ReleasePicture();
}

void LevelButton::LateUpdate(float) { CheckVisibility(); }

// Takes the bounding box of the screen's corners in the button's local space, so scale and
// rotation are covered too. For example, at unit scale with the pivot 300 below the screen's
// bottom edge, the box starts at y = 300; grown by the default 400 it starts at -100, and a button
// reaching down from its pivot still overlaps. Without a canvas the button counts as far away.
bool LevelButton::IsNearScreen() const {
  engine::Canvas* canvas = GetNode()->GetComponentInParent<engine::Canvas>();
  if (!canvas) return false;
  const engine::Vec2 screen = canvas->RootCanvas()->Size();
  const engine::Vec2 corners[4] = {{0, 0}, {0, screen.y}, {screen.x, screen.y}, {screen.x, 0}};
  engine::Vec2 min = Transform().InverseTransformPoint(corners[0]), max = min;
  for (const engine::Vec2& corner : corners) {
    const engine::Vec2 local = Transform().InverseTransformPoint(corner);
    min = {std::min(min.x, local.x), std::min(min.y, local.y)};
    max = {std::max(max.x, local.x), std::max(max.y, local.y)};
  }
  const engine::Vec2 grow{visibilityOffset, visibilityOffset};
  return engine::Rect::FromMinMax(min - grow, max + grow).Overlaps(Transform().GetRect());
}

void LevelButton::CheckVisibility() {
  if (!config_) return;
  // Without a contentRoot the button counts as shown, so only its picture comes and goes.
  const bool shown = !contentRoot || contentRoot->ActiveSelf();
  if (IsNearScreen()) {
    if (shown) {
      // Asked again even for a button already shown, so a level finished in the meantime gets its
      // picture without a new Initialize.
      RequestPicture();
    } else {
      ShowIconRenderer();
    }
  } else if (shown || load_.IsValid() || binaryLoad_.IsValid() || puzzlePreset_) {
    HideIconRenderer();
  }
}

void LevelButton::Button_OnClick() {
  if (!config_) return;
  // Goes out before the lock check, because the block view answers taps on locked levels through
  // this action. Everything after the check applies to open levels only.
  OnClick.Invoke();
  if (!isUnlocked) return;
  OnButtonClickEnterGame().Invoke();
  collection_signals::TapGame(*config_);
  switch (config_->type) {
    case LevelType::Default:
    case LevelType::Premium:
      SwitchToLevel();
      break;
    case LevelType::Rewarded: {
      if (collection_signals::IsRewardedLevelPopupAvailable()) {
        OpenRewardedLevelOffer(*config_);
        break;
      }
      engine::Handle<LevelButton> self(this);
      KivAdsManager::showRewarded(KivAdsManager::level_up_mfzs, [self](bool watched) {
        if (!watched) return;
        // The event is sent for a watched video even if the button has gone meanwhile; only the
        // entry needs the button.
        collection_signals::WatchAd("rewarded", "level_button", "watch_ad_reward");
        if (LevelButton* button = self.Get()) button->SwitchToLevel();
      });
      break;
    }
    // These kinds do not open from here, though the tap has already been reported above.
    case LevelType::Tutorial:
    case LevelType::Daily:
      break;
  }
}

// Takes the shared flag, and each way through enter gives it back: the entry callback, the branch
// without playgrounds, and the exception branch by way of onEntered. A new exit has to do the
// same, or no level button could open a level afterwards.
void LevelButton::SwitchToLevel() {
  if (!config_ || !isLevelTransitionAvailable()) return;
  isLevelTransitionAvailable() = false;
  // A copy, because enter may run after this method has returned, when the button may be bound to
  // another level or destroyed.
  LevelConfig config = *config_;
  auto enter = [config](UIBackgroundLoader* loader) {
    engine::Handle<UIBackgroundLoader> curtain(loader);
    // Stored before the entry is attempted, so it also stands when the entry fails.
    if (Inventory* inventory = Director::Inventory()) inventory->LastStartedCollectionLevelId(config.id);
    PlaygroundsManager* playgrounds = Director::Playgrounds();
    if (!playgrounds) {
      engine::Log::Error("[LevelButton] no playgrounds: '" + config.id + "' cannot open");
      isLevelTransitionAvailable() = true;
      if (UIBackgroundLoader* l = curtain.Get()) l->Hide(0.0f);
      return;
    }
    auto onEntered = [curtain](bool) {
      if (UIBackgroundLoader* l = curtain.Get()) l->Hide(0.0f);
      isLevelTransitionAvailable() = true;
    };
    try {
      playgrounds->EnterGameplay(config, onEntered);
    } catch (const std::exception& e) {
      // Broken playground settings: the map stays usable.
      engine::Log::Error("[LevelButton] '" + config.id + "' cannot open: " + e.what());
      onEntered(false);
    }
  };
  UIManager* ui = Director::UI();
  UIBackgroundLoader* loader = ui ? ui->Loaders().CreateScreen<UIBackgroundLoader>() : nullptr;
  if (!loader) {
    enter(nullptr);  // no curtain to hide behind: the level still opens
    return;
  }
  engine::Handle<UIBackgroundLoader> curtain(loader);
  loader->Show([curtain, enter] { enter(curtain.Get()); });
}

}  // namespace plenora

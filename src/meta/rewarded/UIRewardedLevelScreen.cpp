/*
 * Offers a level for a rewarded video: shows its picture under a looping glare and starts the
 * level once the video was watched. Show requests the picture and checks for a video; OnIconLoaded
 * later swaps the placeholder for the picture and starts the glare. A watched video leads to
 * SwitchToLevel, which hides the screen and enters the level behind a background loader. Callbacks
 * that may outlive the screen hold a Handle and test it first, while watching_ and hiding_ stop
 * repeated taps and closes.
 */
#include "meta/rewarded/UIRewardedLevelScreen.h"

#include <cstdint>
#include <exception>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/assets/AssetLoader.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "frame/director/Director.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "frame/ui/UIManager.h"
#include "frame/ui/screens/UIBackgroundLoader.h"
#include "meta/rewarded/LevelIconGlare.h"
#include "meta/rewarded/RewardedVideoReport.h"
#include "progress/Inventory.h"
#include "puzzle/content/LevelPreset.h"
#include "services/channel/KivAdsManager.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace plenora {
namespace {

// An unconfigured host or an absent remote configuration gives 0, and an exception is logged here
// so that the offer still opens.
int RewardGemCount() {
  std::int32_t gems = 0;
  try {
    if (AppHost::State() != AppHostState::NotConfigured)
      if (IRemoteConfig* remote = AppHost::RemoteConfig()) remote->TryGetValue(UIRewardedLevelScreen::kGemCountKey, gems);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[UIRewardedLevelScreen] cannot read the gem reward: ") + e.what());
  }
  return gems;
}

// Replaces the first "{0}" only, so "x{0}" with 5 becomes "x5"; a format without it comes back
// unchanged.
std::string Format(std::string format, int value) {
  const auto at = format.find("{0}");
  if (at != std::string::npos) format.replace(at, 3, std::to_string(value));
  return format;
}

// Starts the level behind the background loader; with no loader it starts it directly.
void EnterRewardedLevel(const LevelConfig& config) {
  const LevelPreset* preset = config.Preset();
  PlaygroundsManager* playgrounds = Director::Playgrounds();
  if (!preset || !playgrounds) {
    engine::Log::Error("[UIRewardedLevelScreen] cannot start the rewarded level '" + config.id + "'");
    return;
  }
  // The callbacks below can run after `config` is gone, so they carry their own copy of the id.
  const std::string id = config.id;
  auto enter = [preset, id](std::function<void(bool)> onEntered) {
    if (Inventory* inventory = Director::Inventory()) inventory->LastStartedCollectionLevelId(id);
    // Looked up again because the loader may call this later, when the manager fetched above may
    // no longer be the current one.
    if (PlaygroundsManager* current = Director::Playgrounds())
      current->EnterGameplay(*preset, LevelType::Rewarded, std::move(onEntered));
  };
  UIBackgroundLoader* loader = Director::UI() ? Director::UI()->Loaders().CreateScreen<UIBackgroundLoader>() : nullptr;
  if (!loader) {
    enter([id](bool entered) {
      if (!entered) engine::Log::Warning("[UIRewardedLevelScreen] the level '" + id + "' did not open");
    });
    return;
  }
  engine::Handle<UIBackgroundLoader> curtain(loader);
  loader->Show([curtain, enter, id] {
    enter([curtain, id](bool entered) {
      if (!entered) engine::Log::Warning("[UIRewardedLevelScreen] the level '" + id + "' did not open");
      // Runs whether or not the level opened, since a failed start would otherwise leave the
      // loader covering the screen.
      if (UIBackgroundLoader* shown = curtain.Get()) shown->Hide(0.0f);
    });
  });
}

}  // namespace

// Linear in g: 0 gives (-0.2, -0.2), 0.5 gives (0.5, 0.5) and 1 gives (1.2, 1.2).
engine::Vec2 UIRewardedLevelScreen::GlarePoint(float g) {
  const engine::Vec2 from{-0.2f, -0.2f}, to{1.2f, 1.2f};
  return {from.x + g * (to.x - from.x), from.y + g * (to.y - from.y)};
}

void UIRewardedLevelScreen::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

void UIRewardedLevelScreen::Show(const LevelConfig& levelConfig) {
  ShowInternal();
  if (loaderImage) loaderImage->SetActive(true);
  if (levelImage) levelImage->GetNode()->SetActive(false);
  // SwitchToLevel reads this copy later, so the caller's object need not outlive the call.
  config = levelConfig;

  const LevelPreset* preset = config.Preset();
  if (preset && preset->ContainsIcon()) {
    iconHandle = preset->LoadIcon(engine::Platform::Assets());
    engine::Handle<UIRewardedLevelScreen> self(this);
    iconHandle.Completed([self](const auto& handle) {
      if (UIRewardedLevelScreen* screen = self.Get()) screen->OnIconLoaded(handle);
    });
  } else {
    engine::Log::Warning("[UIRewardedLevelScreen] the level '" + config.id + "' has no picture to show");
  }

  if (rewardLabel) rewardLabel->SetText(Format(rewardLabelFormat, RewardGemCount()));

  // Asked once per Show: a video that becomes ready later does not bring the button back. The ads
  // manager hears of the button only when it is really offered.
  const bool videoReady = KivAdsManager::isRewardedAvailable(KivAdsManager::level_up_mfzs);
  if (rvButton) rvButton->GetNode()->SetActive(videoReady);
  if (videoReady) KivAdsManager::OnShowRewardedVideoBtn(KivAdsManager::level_up_mfzs);

  Play(animator, "Show", "Animator_OnShown");
}

// On a failed load or decode the placeholder stays and the glare does not start.
void UIRewardedLevelScreen::OnIconLoaded(const engine::AssetHandle<std::vector<std::uint8_t>>& handle) {
  if (handle.Status() != engine::AsyncOperationStatus::Succeeded) {
    engine::Log::Error("[UIRewardedLevelScreen] the picture " + handle.Address() + " did not load; keeping the placeholder");
    return;
  }
  auto picture = engine::Texture::FromImageBytes(handle.Result(), handle.Address());
  if (!picture) return;  // logged by the decoder
  if (loaderImage) loaderImage->SetActive(false);
  if (levelImage) {
    levelImage->SetTexture(picture);
    levelImage->GetNode()->SetActive(true);
  }
  if (levelGlare) levelGlare->SetPicture(picture.get());
  if (starsParticle) {
    starsParticle->Burst(6);
    starsParticle->Play();
  }
  StartGlare();
}

void UIRewardedLevelScreen::StartGlare() {
  // Two running sequences would both move the same glare, so the earlier one ends first.
  if (glareSequence) glareSequence->Kill();
  SetGlare(0.0f);
  glareSequence = engine::Tweens::CreateSequence();
  glareSequence->Append(engine::Tweens::Float(0.0f, 1.0f, glareDuration, [this](float g) { SetGlare(g); })
                            ->SetEase(engine::Ease::InOutSine));
  // The pause belongs to the loop: with the default values one round takes 1.1 + 1.4 = 2.5
  // seconds.
  glareSequence->AppendInterval(glareOffset);
  glareSequence->SetLoops(-1);
  glareSequence->SetLink(*GetNode());
}

void UIRewardedLevelScreen::SetGlare(float g) {
  if (!levelGlare) return;
  const engine::Vec2 p = GlarePoint(g);
  // The direction's length, about 0.28, is the band's half-width and also the distance from the
  // start point to the picture's corner. The band is therefore out of the picture at g = 0 and g =
  // 1, and the jump back between loops does not show.
  levelGlare->SetGlarePointAndDirection({p.x, p.y, 0.2f, 0.2f});
}

void UIRewardedLevelScreen::OnButtonClick() {
  // One video at a time: a second tap while it plays asks for nothing.
  if (watching_ || hiding_) return;
  watching_ = true;
  engine::Handle<UIRewardedLevelScreen> self(this);
  KivAdsManager::showRewarded(KivAdsManager::level_up_mfzs, [self](bool watched) {
    UIRewardedLevelScreen* screen = self.Get();
    // Cleared for an abandoned video too, so the player can try again.
    if (screen) screen->watching_ = false;
    if (!watched) return;
    ReportRewardedVideoWatched(RewardedVideoSource::LevelButton);
    // The report above is sent even if the screen has gone, but the level starts only while it
    // still exists.
    if (screen) screen->SwitchToLevel();
  });
}

void UIRewardedLevelScreen::SwitchToLevel() {
  // Copied before Hide so that entering the level does not depend on this screen staying alive.
  const LevelConfig level = config;
  Hide();
  EnterRewardedLevel(level);
}

// Only starts the closing clip; HideInternal waits for that clip's end event in OnClipEnded.
void UIRewardedLevelScreen::Hide() {
  if (hiding_) return;
  hiding_ = true;
  if (rvButton) rvButton->SetInteractable(false);
  Play(animator, "Hide", "Animator_OnHidden");
}

void UIRewardedLevelScreen::OnClipEnded(const std::string& eventName) {
  if (eventName == "Animator_OnHidden") HideInternal();
}

void UIRewardedLevelScreen::OnDestroy() {
  // The glare tween calls into this screen through a plain `this`, so it must stop before the
  // screen is gone.
  if (glareSequence) glareSequence->Kill();
  glareSequence.reset();
  if (iconHandle.IsValid()) engine::Platform::Assets().Release(iconHandle);
  UIScreen::OnDestroy();
}

}  // namespace plenora

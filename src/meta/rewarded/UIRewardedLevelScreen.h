#pragma once
// The offer of a rewarded level: its picture with a glare running over it, the gems it pays,
// and a button that plays a video and then starts the level. Closing the offer changes nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/assets/AssetHandle.h"
#include "engine/tween/Sequence.h"
#include "frame/ui/UIScreen.h"
#include "puzzle/content/LevelConfig.h"

namespace plenora::engine {
class Animator;
class Button;
class Image;
class Node;
class Particles;
class Text;
}  // namespace plenora::engine

namespace plenora {

class LevelIconGlare;

class UIRewardedLevelScreen : public UIScreen {
 public:
  static constexpr const char* kGemCountKey = "rewarded_level_gem_count";

  engine::Animator* animator = nullptr;  // the one on the screen's node when not set
  engine::Node* loaderImage = nullptr;
  engine::Image* levelImage = nullptr;
  LevelIconGlare* levelGlare = nullptr;  // the picture's glare material
  float glareDuration = 1.1f;
  float glareOffset = 1.4f;
  engine::Particles* starsParticle = nullptr;
  engine::Text* rewardLabel = nullptr;
  std::string rewardLabelFormat = "{0}";
  engine::Button* rvButton = nullptr;

  const LevelConfig& Config() const { return config; }
  bool IsGlaring() const { return glareSequence && glareSequence->IsActive(); }

  void Show(const LevelConfig& config);
  void Hide();

 protected:
  bool CloseByBack() override {
    Hide();
    return true;
  }

 public:
  // The watch button.
  void OnButtonClick();
  void SwitchToLevel();

  // The glare point for a step g in [0, 1] of the glare: from just outside the picture's
  // bottom-left corner to just outside its top-right one.
  static engine::Vec2 GlarePoint(float g);

 protected:
  void Awake() override;
  void OnClipEnded(const std::string& eventName) override;
  void OnDestroy() override;

 private:
  void OnIconLoaded(const engine::AssetHandle<std::vector<std::uint8_t>>& handle);
  void StartGlare();
  void SetGlare(float g);

  engine::AssetHandle<std::vector<std::uint8_t>> iconHandle;
  LevelConfig config;
  engine::SequencePtr glareSequence;
  bool watching_ = false;
  bool hiding_ = false;
};

}  // namespace plenora

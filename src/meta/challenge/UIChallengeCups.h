#pragma once
// The cup bar over the calendar: the stars of the month in view against its days, and three
// cups for 10, 20 and all stars (they pay nothing). It bounces when another month comes into
// view, and plays its unlock animation once when the tab first opens.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/platform/assets/AssetHandle.h"

namespace plenora {

namespace engine {
class Animator;
class Image;
class Node;
class Text;
}  // namespace engine

struct DailyChallenge;

class UIChallengeCup : public engine::Component {
 public:
  engine::Text* label = nullptr;
  engine::Image* image = nullptr;     // the month's cup picture, once it has loaded
  engine::Image* drawnCup = nullptr;  // the drawn cup shown until then (a tinted disc)
  engine::Color lockedColor = engine::Color::White();
  engine::Color achivedColor = engine::Color::White();
  engine::Color lockedPictureColor = engine::Color::White();
  int unlockStarsCount = 0;

  // The cup's picture (its address; empty keeps the drawn cup) and its label.
  void Setup(const std::string& picture, int stars, const std::string& text);
  void UpdateView(int starsCount);
  int StarsCount() const { return starsCount_; }

 protected:
  void OnDestroy() override;

 private:
  void ReleasePicture();
  void ShowPicture(bool shown);
  std::string pictureAddress;
  int starsCount_ = 0;
  engine::AssetHandle<std::vector<std::uint8_t>> pictureLoad;
};

class UIChallengeCups : public engine::Component {
 public:
  std::string starsLabelFormat = "{0}/{1}";
  engine::Text* starsLabel = nullptr;
  engine::Node* progressbar = nullptr;  // its right anchor is the progress, 0..1
  std::array<UIChallengeCup*, 3> cups{};
  engine::Animator* animator = nullptr;  // "Unlock" and "CupsBounce"
  std::function<void()> onUnlockAnimationFinished;

  const DailyChallenge* Challenge() const { return challenge; }
  float Progress() const { return progress; }
  int StarsCount() const { return stars; }

  void Setup(const DailyChallenge& challenge, int starsCount);
  void PlayUnlockAnimation(std::function<void()> onAnimationFinished);
  void PlayBounceAnimation();
  void OnUnlockAnimationFinished();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnAnimatorEvent(const std::string& name);
  const DailyChallenge* challenge = nullptr;
  float progress = 0;
  int stars = 0;
  bool listening = false;
};

}  // namespace plenora

#pragma once
// The calendar tab: the cup bar over the list of months. Rebuilt from the clock and the save
// file each time it opens; the first time after the unlock announcement it plays the cups'
// unlock animation behind a touch blocker and then records the calendar as unlocked.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace plenora {

namespace engine {
class Node;
}

class UIBottomOverlayScreen;
class UIChallengeCups;
class UIChallengeScroll;
struct DailyChallenge;

class UIChallengeScreen : public engine::Component {
 public:
  UIChallengeScroll* scroll = nullptr;
  UIChallengeCups* cups = nullptr;
  engine::Node* raycastBlocker = nullptr;
  UIBottomOverlayScreen* bottomOverlayScreen = nullptr;  // its tabs are blocked too
  engine::Node* emptyNote = nullptr;  // shown while no month has begun
  std::string cellsTemplate;
  std::vector<const DailyChallenge*> availableChallenges;
  bool isOpenWithCupsAnimation = false;

  void Show();
  void PlayUnlockAnimationOnLaunch() { isOpenWithCupsAnimation = true; }
  void SetRaycastBlockersEnabled(bool isEnabled);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void PlayArmedAnimation();
};

}  // namespace plenora

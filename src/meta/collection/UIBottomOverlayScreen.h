#pragma once
// The map's two tabs: the level map and the daily challenge. Which one is open lives for the
// whole run, so returning from a daily level opens the challenge again.
#include "frame/session/RunningGame.h"
#include "frame/ui/UIScreen.h"

namespace plenora {

namespace engine {
class CanvasGroup;
class Node;
}  // namespace engine

class ToggleButton;
class UIChallengeScreen;
class ToggleButtonsController;

class UIBottomOverlayScreen : public UIScreen {
 public:
  static bool& isCollection() { return RunningGame::Current().isCollection; }  // state: frame/session/RunningGame.h

  engine::Node* raycastBlocker = nullptr;  // catches every touch while the overlay is not interactable
  engine::Node* collection = nullptr;
  UIChallengeScreen* challenge = nullptr;
  ToggleButton* collectionToggle = nullptr;
  ToggleButton* challengeToggle = nullptr;
  ToggleButtonsController* tabs = nullptr;
  engine::CanvasGroup* collection_CanvasGroup = nullptr;
  engine::CanvasGroup* challenge_CanvasGroup = nullptr;

  void OpenCollection();
  void OpenChallenge(bool isWithAnimation);
  void ShowCollection(bool toShow);
  void ShowChallenge(bool toShow);
  void SetInteractable(bool isInteractable);

  // The tab bar's answer to a press on the locked challenge tab.
  void OnChallengeLocked(int levelsLeft);
  // The announcement's button: the challenge tab opens with its unlock animation.
  void OnChallengeAnnounced();
  // Opens the announcement that the challenge is unlocked; false (logged) when it cannot open.
  static bool OpenChallengeAnnouncement();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace plenora

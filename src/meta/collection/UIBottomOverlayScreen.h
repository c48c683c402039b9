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
class ToggleButtonsController;

class UIBottomOverlayScreen : public UIScreen {
 public:
  static bool& isCollection() { return RunningGame::Current().isCollection; }  // state: frame/session/RunningGame.h

  engine::Node* raycastBlocker = nullptr;  // catches every touch while the overlay is not interactable
  engine::Node* collection = nullptr;
  engine::Node* challenge = nullptr;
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

 protected:
  void Start() override;
};

}  // namespace plenora

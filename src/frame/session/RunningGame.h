#pragma once
// The running game's state: the values that outlive any one scene object and that the game
// reaches through its classes (HintButton::useHintTimes, LevelButton::isLevelTransitionAvailable,
// the last-made GameTip, ...). They are listed here, in one object, so that a test (or a new run
// of the game in the same process) starts from a clean state with Reset(). The classes keep
// their names as accessors (HintButton::useHintTimes() reads and writes useHintTimes here).
// Only engine types and pointers to forward-declared classes: every layer may include it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/ui/UiAction.h"

namespace plenora {

class AudioMrg;
class GameTip;
class KivAdsManager;
class SettingView;

struct RunningGame {
  // frame/
  struct OpenDialog {
    const void* dialog;
    std::function<bool()> back;
  };
  std::vector<OpenDialog> openDialogs;  // UIDialogs: the screens and panels on display, oldest first

  // board/
  int useHintTimes = 0;                  // HintButton::useHintTimes: hints used in this level
  int useUndoTimes = 0;                  // UndoButton::useUndoTimes: undos used in this level
  bool playEveryLevel = false;           // PuzzleAutoPlayer::playEveryLevel (--autoplay)
  bool isDebugDrawEnabled = false;       // PuzzleVertexView::isDebugDrawEnabled
  engine::CallbackList<void (*)()> returnClick;  // ReturnButton::OnClickEvent

  // meta/
  bool isLevelTransitionAvailable = true;  // LevelButton: no second level entry while one loads
  engine::UiAction levelButtonEnterGame;   // LevelButton::OnButtonClickEnterGame
  engine::UiAction levelsBlockClick;       // LevelsBlockView::OnButtonClick
  float scrollPosition = 1.0f;             // CollectionController::scrollPosition (1 = the top)
  engine::UiAction collectionMoveFinished; // CollectionController::OnMoveFinished
  bool isCollection = true;                // UIBottomOverlayScreen::isCollection (the map's tab)
  GameTip* gameTip = nullptr;              // GameTip::instance: the last tip made
  float challengeScrollPosition = 1.0f;    // UIChallengeScroll::scrollPosition (1 = the top)
  std::string currentChallengeid;          // UIChallengeCell::currentChallengeid: "<month>_<day>"
  engine::UiAction challengeButtonClicked; // UIChallengeUnlockedScreen::OnChallengeButtonClicked

  // services/
  KivAdsManager* kivAds = nullptr;   // KivAdsManager::instance
  bool isAdsOffDebug = false;        // KivAdsManager::isAdsOffDebug
  AudioMrg* audio = nullptr;         // AudioMrg::instance
  bool isSoundActive = true;         // AudioMrg::isSoundActive
  bool isVibrateActive = true;       // AudioMrg::isVibrateActive
  bool exitViewShowing = false;      // ExitView::IsShowing
  float exitViewTimeScale = 1.0f;    // ExitView::tmpTimeScale: the time scale the exit panel paused
  bool settingViewShowing = false;   // SettingView::IsShowing
  SettingView* settingView = nullptr;  // SettingView::instance: the channel's kept settings panel

  static RunningGame& Current() {
    static RunningGame game;
    return game;
  }
  // Everything back to the values above (listeners dropped, instance pointers cleared).
  static void Reset() { Current() = RunningGame{}; }
};

}  // namespace plenora

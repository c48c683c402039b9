#pragma once
// One day of the calendar: its number, the picture still to make (faint) or made (with its
// star), and what the day allows now: play, continue, wait till tomorrow (with a countdown),
// pay gems for an old day, or nothing yet. The first day the calendar is shown plays the daily
// tutorial level, with a hand pointing at it until that level is finished.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/platform/assets/AssetHandle.h"
#include "meta/challenge/UIChallengeCellState.h"
#include "frame/session/RunningGame.h"

namespace plenora {

namespace engine {
class Animator;
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

class ChallengeCalendar;
class UIChallengeCellTimer;
class UIPuzzleIconRenderer;
struct DailyChallenge;

class UIChallengeCell : public engine::Component {
 public:
  // m_levelId of the cell last started: the name the channel's statistics give a daily level.
  static std::string& currentChallengeid() { return RunningGame::Current().currentChallengeid; }  // state: frame/session/RunningGame.h

  engine::Button* selfButton = nullptr;
  engine::Text* numberLabel = nullptr;
  engine::Node* uncomplitedImage = nullptr;        // the unfinished look, holding the faint picture
  UIPuzzleIconRenderer* uncomplitedPicture = nullptr;
  engine::Button* playButton = nullptr;
  engine::Button* continueButton = nullptr;
  engine::Node* lockedImage = nullptr;
  UIChallengeCellTimer* timer = nullptr;
  engine::Node* timerLabel = nullptr;
  UIPuzzleIconRenderer* finishedImage = nullptr;
  engine::Text* starLabel = nullptr;
  engine::Image* starImage = nullptr;
  engine::Color starGold = engine::Color::White();
  engine::Color starGem = engine::Color::White();
  engine::Button* unlockByCureencyButton = nullptr;
  engine::Text* unlockByCureencyButtonLabel = nullptr;
  engine::Animator* hand = nullptr;  // the tutorial hand; destroyed on every other day

  // A later day became playable: list the next one.
  std::function<void(int day)> OnCellTimerFinished;

  UIChallengeCellState cellState = UIChallengeCellState::None;
  const std::string& LevelId() const { return levelId; }
  int Index() const { return index; }
  const std::string& MLevelId() const { return m_levelId; }
  const DailyChallenge* Challenge() const { return challenge; }
  bool IsLocked() const {
    return cellState == UIChallengeCellState::Locked || cellState == UIChallengeCellState::LockedTillTommorow;
  }
  bool IsTutorialDay() const { return isTutorialDay; }

  // `index` is the 1-based day.
  void Initialize(const std::string& levelId, int index, const DailyChallenge& challenge,
                  bool isInteractableWhenCompleted);
  void UpdateLayout();
  bool CheckIsLockedByCurrency();
  void SetCellState(UIChallengeCellState type);
  void StartGame();
  void Unlock();

 protected:
  void OnDestroy() override;

 private:
  void Bind();
  void OnTimerEnded();
  void LoadIcon();
  void OnIconLoaded();
  void ReleaseIcon();
  void ShowHand();

  const DailyChallenge* challenge = nullptr;
  std::string levelId;
  int index = 0;
  bool isInteractableWhenCompleted = true;
  bool isTutorialDay = false;
  bool bound = false;
  std::string m_levelId;
  engine::AssetHandle<std::string> iconLoad;
};

}  // namespace plenora

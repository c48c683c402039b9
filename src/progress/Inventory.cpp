/*
 * Changes the player's progress in memory and asks for the save file to be written. Setters store
 * the value, tell listeners where there are any and call Save; the per-level counters go through
 * ChangeLevel, which finds or creates the level's record and saves only if the caller wants it.
 * CompleteLevel ties the parts together: it enters the level among the completed ones, records a
 * challenge star, drops the level's running record and counts the completion.
 */
#include "progress/Inventory.h"

#include <algorithm>

#include "frame/director/Director.h"
#include "frame/events/EventBus.h"
#include "progress/HintsCountChangedEvent.h"
#include "progress/StyleChangeEvent.h"

namespace plenora {
namespace {

template <class T>
void Announce(const T& event) {
  // Without a bus the event is dropped; the change itself stands.
  if (IEventBus* bus = Director::EventBus()) bus->Publish(event);
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void Inventory::HintsCount(int value) {
  // Listeners get both numbers, so the old one is read before it is overwritten: going from 3 to 4
  // announces {3, 4}. Setting the same number still announces and saves.
  const int previous = hintsCount;
  hintsCount = value;
  Save();
  Announce(HintsCountChangedEvent{previous, value});
}

void Inventory::Money(int value) {
  money = value;
  OnMoneyChanged.Invoke(value);
  Save();
}

void Inventory::Keys(int value) {
  // At most 3 keys are held: a value of 5 is stored as 3.
  keys = std::min(value, 3);
  Save();
}

void Inventory::Style(const std::string& value) {
  // Choosing the current style again neither announces nor saves.
  if (value == style) return;
  style = value;
  Announce(StyleChangeEvent{value});
  Save();
}

void Inventory::IsMusicEnabled(bool value) { isMusicEnabled = value, Save(); }
void Inventory::IsSoundsEnabled(bool value) { isSoundsEnabled = value, Save(); }
void Inventory::IsHapticEnabled(bool value) { isHapticEnabled = value, Save(); }
void Inventory::IsRateAppShown(bool value) { isRateAppShown = value, Save(); }
void Inventory::IsChallengeUnlocked(bool value) { isChallengeUnlocked = value, Save(); }
void Inventory::UserExperience(int value) { userExperience = value, Save(); }
void Inventory::UndoTutorialImpressionsCount(int value) { undoTutorialImpressionsCount = value, Save(); }
void Inventory::DoubleTapTutorialImpressionsCount(int value) { doubleTapTutorialImpressionsCount = value, Save(); }
void Inventory::FirstTimeOpenChallengeDate(std::optional<DateTime> value) {
  firstTimeOpenChallengeDate = value;
  Save();
}

bool Inventory::IsLevelInProgress(const std::string& levelID) const {
  auto found = levelsProgress.find(levelID);
  // Finding a record is not enough: GetOrCreateLevelSaveData can leave an empty one behind.
  return found != levelsProgress.end() && !found->second.IsEmpty();
}

bool Inventory::TryGetPuzzleSave(const std::string& levelID, PuzzleSaveData& record) const {
  auto found = levelsProgress.find(levelID);
  if (found == levelsProgress.end()) return false;
  record = found->second;
  return true;
}

PuzzleSaveData Inventory::GetPuzzleSave(const std::string& levelID) const {
  PuzzleSaveData record;
  // The result can be ignored: on a miss the record stays as constructed, which is the empty
  // answer.
  TryGetPuzzleSave(levelID, record);
  return record;
}

PuzzleSaveData& Inventory::GetOrCreateLevelSaveData(const std::string& levelID) { return levelsProgress[levelID]; }

// The record changes in memory either way; with isSaveRequired false the change reaches the file
// with a later Save, which writes the whole inventory.
template <class Change>
void Inventory::ChangeLevel(const std::string& levelID, bool isSaveRequired, Change change) {
  change(GetOrCreateLevelSaveData(levelID));
  SaveIf(isSaveRequired);
}

void Inventory::IncreaseLevelCompletedSegments(const std::string& id, bool save) {
  ChangeLevel(id, save, [](PuzzleSaveData& d) { ++d.completedSegments; });
}
void Inventory::LevelOpenSegmentLines(const std::string& id, const std::vector<int>& lines, bool save) {
  auto found = levelsProgress.find(id);
  const std::vector<int> none;
  // A level without a record compares as an empty list, so passing no lines for it creates no
  // record. Order counts: {1, 2} and {2, 1} differ.
  if ((found == levelsProgress.end() ? none : found->second.openSegmentLines) == lines) return;
  ChangeLevel(id, save, [&lines](PuzzleSaveData& d) { d.openSegmentLines = lines; });
}
void Inventory::IncreaseLevelTotalWrongLinesErrors(const std::string& id, bool save) {
  ChangeLevel(id, save, [](PuzzleSaveData& d) { ++d.totalWrongLinesErrors; });
}
void Inventory::IncreaseLevelTotalCompletedLinesErrors(const std::string& id, bool save) {
  ChangeLevel(id, save, [](PuzzleSaveData& d) { ++d.totalCompletedLinesErrors; });
}
void Inventory::IncreaseLevelTotalIncorrectTriangles(const std::string& id, bool save) {
  ChangeLevel(id, save, [](PuzzleSaveData& d) { ++d.totalIncorrectTriangles; });
}
void Inventory::IncreaseLevelTotalZoomsButton(const std::string& id, bool save) {
  ChangeLevel(id, save, [](PuzzleSaveData& d) { ++d.totalZoomsButton; });
}
void Inventory::IncreaseLevelTotalZoomsFingers(const std::string& id, bool save) {
  ChangeLevel(id, save, [](PuzzleSaveData& d) { ++d.totalZoomsFingers; });
}
// The caller's count replaces the stored one: 4 and then 6 leaves 6, not 10.
void Inventory::UpdateLevelTotalUndos(const std::string& id, int count, bool save) {
  ChangeLevel(id, save, [count](PuzzleSaveData& d) { d.totalUndos = count; });
}
void Inventory::UpdateLevelTotalDoubleTapUndos(const std::string& id, int count, bool save) {
  ChangeLevel(id, save, [count](PuzzleSaveData& d) { d.totalDoubleTapUndos = count; });
}
void Inventory::UpdateLevelTotalDeadlocks(const std::string& id, int count, bool save) {
  ChangeLevel(id, save, [count](PuzzleSaveData& d) { d.totalDeadlocks = count; });
}

void Inventory::ResetLevelProgress(const std::string& levelID, bool isSaveRequired) {
  if (levelsProgress.erase(levelID) > 0) SaveIf(isSaveRequired);
}

void Inventory::CompleteLevel(const std::string& levelID, bool isSaveRequired) {
  if (!IsLevelComplete(levelID)) {
    // The set answers IsLevelComplete, the list keeps the order and rebuilds the set on loading,
    // so both must change together.
    completedLevelsSet_.insert(levelID);
    completedLevels.push_back(levelID);
    if (isLastStartedLevelFromChallenge_) {
      if (const auto challenge = dailyChallenges_ ? dailyChallenges_->FindChallengeDays(levelID) : std::nullopt) {
        // SaveDailyStarType calls Save itself, so a recorded star asks for a write even when
        // isSaveRequired is false.
        DailyStarSavedEvent saved{levelID, SaveDailyStarType(levelID, *challenge)};
        if (auto* bus = Director::EventBus()) bus->Publish(saved);
      }
      // Cleared even when no challenge was found, so the next level does not inherit it.
      isLastStartedLevelFromChallenge_ = false;
    }
  }
  ResetLevelProgress(levelID, false);
  // Replays count here too: finishing one level twice adds 2, while CompletedLevelsCount grows by
  // 1.
  ++totalLevelsCompleteCount;
  SaveIf(isSaveRequired);
}

void Inventory::UnlockChallengeLevel(const std::string& levelID) {
  if (!Contains(unlockedChallengeLevels, levelID)) unlockedChallengeLevels.push_back(levelID);
  Save();
}

bool Inventory::IsChallengeLevelUnlocked(const std::string& levelID) const {
  return Contains(unlockedChallengeLevels, levelID);
}

UIChallengeCellStarType Inventory::GetDailyStarType(const std::string& levelID) const {
  auto found = dailyStars.find(levelID);
  // Stars are stored as plain integers. SaveDailyStarType counts a challenge's stars through this
  // lookup, so it stores the new star first.
  return found == dailyStars.end() ? UIChallengeCellStarType::None : static_cast<UIChallengeCellStarType>(found->second);
}

void Inventory::CompleteTutorial(const std::string& tutorialID) {
  if (!Contains(completedTutorials, tutorialID)) completedTutorials.push_back(tutorialID);
  Save();
}

void Inventory::ResetTutorials() {
  completedTutorials.clear();
  undoTutorialImpressionsCount = 0;
  doubleTapTutorialImpressionsCount = 0;
  Save();
}

bool Inventory::IsTutorialComplete(const std::string& tutorialID) const {
  return Contains(completedTutorials, tutorialID);
}

void Inventory::TrackLaunch() {
  isFirstLaunch = false;
  Save();
}

}  // namespace plenora

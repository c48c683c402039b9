#pragma once
// All of the player's progress, stored in the one file "GameData" of the data folder: one
// compact JSON object (keys as the fields of InventoryRecord), as UTF-16LE bytes without a
// byte-order mark, as padded standard Base64 on one line. Every setter that saves asks for the
// whole file to be written; the write leaves the frame (SavedFile): changes of one frame make
// one write, replacing the file atomically on a worker, so progress survives a kill at any
// moment but for the last frame's changes. A write that fails never reaches the caller: play
// goes on in memory, the player gets one notice, and the next change tries again.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/platform/storage/SavedFile.h"
#include "progress/DailyChallengeDays.h"
#include "progress/InventoryRecord.h"
#include "progress/MoneyChangedCallbacks.h"
#include "progress/UIChallengeCellStarType.h"

namespace plenora {

// The record is a private base: the stored fields read as the inventory's own.
class Inventory : private InventoryRecord {
 public:
  static constexpr const char* FileName = "GameData";

  // The data folder's "GameData".
  static std::filesystem::path DataPath();

  // Reads the save file (or starts a fresh one), migrates it and writes it back.
  static std::shared_ptr<Inventory> Load();
  // Any failure answers a default inventory with a logged reason. A file whose content is not a
  // save is kept beside (Files::TryKeepAside) before anything can overwrite it; a file that
  // cannot be read at all (permissions, I/O), or a bad one that cannot be kept, stays in place
  // and this inventory never writes over it.
  static std::shared_ptr<Inventory> Deserialize(const std::filesystem::path& path);
  // Throws SaveDataError on JSON that is not a save; `text` is the decoded JSON text.
  static std::shared_ptr<Inventory> DeserializeWithData(const std::string& text);
  // Writes `path` at once and throws SaveFileError when it cannot be replaced; the old file then
  // stays. For tools: the game saves through Save.
  void Serialize(const std::filesystem::path& path) const;
  // Asks for "GameData" to be written (see above).
  void Save() const;
  // The compact JSON text the file holds, before encoding.
  std::string ToJson() const;

  void Migrate();
  bool IsMigrationRequired(const std::string& targetVersion) const;

  int HintsCount() const { return hintsCount; }
  void HintsCount(int value);
  int Money() const { return money; }
  void Money(int value);
  int Keys() const { return keys; }
  void Keys(int value);
  const std::string& Style() const { return style; }
  void Style(const std::string& value);

  bool IsMusicEnabled() const { return isMusicEnabled; }
  void IsMusicEnabled(bool value);
  bool IsSoundsEnabled() const { return isSoundsEnabled; }
  void IsSoundsEnabled(bool value);
  bool IsHapticEnabled() const { return isHapticEnabled; }
  void IsHapticEnabled(bool value);
  bool IsRateAppShown() const { return isRateAppShown; }
  void IsRateAppShown(bool value);
  bool IsChallengeUnlocked() const { return isChallengeUnlocked; }
  void IsChallengeUnlocked(bool value);
  int UserExperience() const { return userExperience; }
  void UserExperience(int value);
  int UndoTutorialImpressionsCount() const { return undoTutorialImpressionsCount; }
  void UndoTutorialImpressionsCount(int value);
  int DoubleTapTutorialImpressionsCount() const { return doubleTapTutorialImpressionsCount; }
  void DoubleTapTutorialImpressionsCount(int value);
  const std::optional<DateTime>& FirstTimeOpenChallengeDate() const { return firstTimeOpenChallengeDate; }
  void FirstTimeOpenChallengeDate(std::optional<DateTime> value);

  // Memory only.
  bool IsChallengeInitialized() const { return isChallengeInitialized_; }
  void IsChallengeInitialized(bool value) { isChallengeInitialized_ = value; }
  int LastStartedChallengeLevelChallengeId() const { return lastStartedChallengeLevelChallengeId_; }
  void LastStartedChallengeLevelChallengeId(int value) { lastStartedChallengeLevelChallengeId_ = value; }
  const std::string& LastStartedCollectionLevelId() const { return lastStartedCollectionLevelId_; }
  void LastStartedCollectionLevelId(std::string value) { lastStartedCollectionLevelId_ = std::move(value); }
  bool IsLastStartedLevelFromChallenge() const { return isLastStartedLevelFromChallenge_; }
  void IsLastStartedLevelFromChallenge(bool value) { isLastStartedLevelFromChallenge_ = value; }
  MoneyChangedCallbacks OnMoneyChanged;

  bool IsFirstLaunch() const { return isFirstLaunch; }
  int TotalLevelsCompleteCount() const { return totalLevelsCompleteCount; }
  int CompletedLevelsCount() const { return static_cast<int>(completedLevels.size()); }
  int LevelNumber() const { return CompletedLevelsCount() + 1; }
  const std::string& Version() const { return version; }
  const std::unordered_set<std::string>& CompletedLevels() const { return completedLevelsSet_; }
  const std::map<int, int>& DailyStarsNum() const { return dailyStarsNum; }

  bool IsLevelInProgress(const std::string& levelID) const;
  bool TryGetPuzzleSave(const std::string& levelID, PuzzleSaveData& record) const;
  // The stored record, or a new empty one that is not stored.
  PuzzleSaveData GetPuzzleSave(const std::string& levelID) const;
  // The stored record, created and stored empty when there is none.
  PuzzleSaveData& GetOrCreateLevelSaveData(const std::string& levelID);
  void IncreaseLevelCompletedSegments(const std::string& levelID, bool isSaveRequired);
  // Nothing is written when the lines are those already saved.
  void LevelOpenSegmentLines(const std::string& levelID, const std::vector<int>& lines, bool isSaveRequired);
  void IncreaseLevelTotalWrongLinesErrors(const std::string& levelID, bool isSaveRequired);
  void IncreaseLevelTotalCompletedLinesErrors(const std::string& levelID, bool isSaveRequired);
  void IncreaseLevelTotalIncorrectTriangles(const std::string& levelID, bool isSaveRequired);
  void IncreaseLevelTotalZoomsButton(const std::string& levelID, bool isSaveRequired);
  void IncreaseLevelTotalZoomsFingers(const std::string& levelID, bool isSaveRequired);
  void UpdateLevelTotalUndos(const std::string& levelID, int count, bool isSaveRequired);
  void UpdateLevelTotalDoubleTapUndos(const std::string& levelID, int count, bool isSaveRequired);
  void UpdateLevelTotalDeadlocks(const std::string& levelID, int count, bool isSaveRequired);
  void ResetLevelProgress(const std::string& levelID, bool isSaveRequired);

  void CompleteLevel(const std::string& levelID, bool isSaveRequired);
  bool IsLevelComplete(const std::string& levelID) const { return completedLevelsSet_.count(levelID) > 0; }

  void UnlockChallengeLevel(const std::string& levelID);
  bool IsChallengeLevelUnlocked(const std::string& levelID) const;
  UIChallengeCellStarType GetDailyStarType(const std::string& levelID) const;
  // Where a completed challenge level finds its challenge (bound by the composition; without
  // it no star is recorded).
  void DailyChallenges(std::shared_ptr<const IDailyChallenges> challenges) { dailyChallenges_ = std::move(challenges); }
  void CompleteTutorial(const std::string& tutorialID);
  bool IsTutorialComplete(const std::string& tutorialID) const;
  const std::vector<std::string>& CompletedTutorials() const { return completedTutorials; }
  // Every tutorial shows again (the developer tools): no completed ids, no impressions counted.
  void ResetTutorials();
  void TrackLaunch();

 private:
  friend class InventoryJson;
  // The star of a daily-challenge level, recorded on its first completion, and the monthly cups.
  DailyStarRecord SaveDailyStarType(const std::string& levelID, const ChallengeDays& challenge);
  void SaveIf(bool isSaveRequired) const {
    if (isSaveRequired) Save();
  }
  template <class Change>
  void ChangeLevel(const std::string& levelID, bool isSaveRequired, Change change);
  engine::SavedFile& File() const;

  bool isChallengeInitialized_ = false;
  int lastStartedChallengeLevelChallengeId_ = 0;
  std::string lastStartedCollectionLevelId_;
  bool isLastStartedLevelFromChallenge_ = false;
  std::unordered_set<std::string> completedLevelsSet_;
  std::shared_ptr<const IDailyChallenges> dailyChallenges_;
  std::string leaveFileReason_;  // why the file on disk must stay as it is, when it must
  mutable std::unique_ptr<engine::SavedFile> file_;
};

}  // namespace plenora

/*
 * Turns developer requests into calls on the running game and answers each with a DevResult:
 * whether it was accepted, and a line of text. Progress edits pass through Edit, which asks
 * Director for the Inventory each time and refuses while there is none. Actions that enter a level
 * or the map answer without waiting for the outcome; their callbacks report a failure to the log
 * through Entered. No pointer to the game's objects is kept between calls, so each action looks up
 * what it needs and tests it first.
 */
#include "devtools/DevActions.h"

#include <memory>

#include "board/controller/PuzzleController.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/clock/GameClock.h"
#include "engine/task/FireAndForget.h"
#include "frame/director/Director.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "frame/services/IServiceContainer.h"
#include "meta/ranks/UserRanksCollection.h"
#include "progress/Inventory.h"
#include "puzzle/content/ContentManager.h"
#include "puzzle/content/ContentSettings.h"
#include "puzzle/content/LevelConfig.h"
#include "puzzle/model/Puzzle.h"
#include "services/remoteconfig/RemoteValueOverrides.h"

namespace plenora::devtools {
namespace {

DevResult Fail(std::string message) { return {false, std::move(message)}; }
DevResult Done(std::string message) { return {true, std::move(message)}; }

// A change of the save file through the Inventory's setters, which save as the game does (a
// write that fails is the storage's to report; play goes on in memory).
template <class Change>
DevResult Edit(Change change, std::string done) {
  // Without an Inventory the change is never run, so a failed answer from here means nothing was
  // altered.
  Inventory* inventory = Director::Inventory();
  if (!inventory) return Fail("the save file is not loaded yet");
  change(*inventory);
  return Done(std::move(done));
}

// The type of `set` picks the setter that takes an int when a member name is overloaded, so
// callers can pass &Inventory::Money as it is. Zero is accepted; a negative value is refused
// before the Inventory is looked up.
DevResult Counter(int value, const char* name, void (Inventory::*set)(int)) {
  if (value < 0) return Fail(std::string(name) + " cannot be negative");
  return Edit([&](Inventory& i) { (i.*set)(value); }, std::string(name) + " = " + std::to_string(value));
}

// Null when there is no container, so callers test this one result before touching the board.
PuzzleController* Board() {
  IServiceContainer* container = Director::Container();
  return container ? container->GetService<PuzzleController>() : nullptr;
}

// Called from the callbacks of the Enter actions, whose answer does not carry the outcome, so a
// failure is told in the log instead.
void Entered(const std::string& id, bool entered) {
  if (!entered) engine::Log::Warning("[DevTools] '" + id + "' did not open");
}

}  // namespace

DevResult SetGems(int value) { return Counter(value, "gems", &Inventory::Money); }
DevResult SetHints(int value) { return Counter(value, "hints", &Inventory::HintsCount); }
DevResult SetKeys(int value) {
  // Only the upper bound is tested here; Counter turns down negative values, which leaves 0 to 3.
  if (value > 3) return Fail("keys go from 0 to 3");
  return Counter(value, "keys", &Inventory::Keys);
}
DevResult SetExperience(int value) { return Counter(value, "experience", &Inventory::UserExperience); }

DevResult SetRank(int index) {
  const GlobalSettings* settings = Director::GlobalSettings();
  const UserRanksCollection* ranks = settings ? settings->RanksCollection() : nullptr;
  if (!ranks) return Fail("the ranks are not loaded yet");
  if (index < 0 || index >= ranks->RanksCount())
    return Fail("ranks go from 0 to " + std::to_string(ranks->RanksCount() - 1));
  const UserRank& rank = ranks->GetRankByIndex(index);
  // The rank itself is not written: a rank that requires 500 experience sets the counter to 500. A
  // failure passes through unchanged, since only a successful message gets the rank in front.
  DevResult result = SetExperience(rank.experienceRequired);
  if (result.ok) result.message = "rank " + std::to_string(index) + " (" + rank.name + "), " + result.message;
  return result;
}

DevResult SetStyle(const std::string& style) {
  if (style.empty()) return Fail("which style?");
  return Edit([&](Inventory& i) { i.Style(style); }, "style = " + style);
}

DevResult CompleteLevel(const std::string& levelId) {
  ContentManager* content = Director::Content();
  // An id without a preset is refused before Edit, so a mistyped one never reaches the save file.
  if (!content || !content->GetLevelPreset(levelId)) return Fail("no level '" + levelId + "'");
  return Edit([&](Inventory& i) { i.CompleteLevel(levelId, true); }, levelId + " completed");
}

DevResult CompleteTutorial(const std::string& tutorialId) {
  if (tutorialId.empty()) return Fail("which tutorial?");
  return Edit([&](Inventory& i) { i.CompleteTutorial(tutorialId); }, "tutorial " + tutorialId + " completed");
}

DevResult ResetTutorials() {
  return Edit([](Inventory& i) { i.ResetTutorials(); }, "every tutorial shows again");
}

DevResult SetContentOpen(bool open) {
  GlobalSettings* settings = Director::GlobalSettings();
  if (!settings) return Fail("the game is still starting");
  // This sets a flag on the settings rather than going through Edit, so the Inventory's list of
  // completed levels is not touched.
  settings->IsContentOpenDebug(open);
  return Done(open ? "every level is open" : "levels open as the player unlocks them");
}

DevResult OverrideRemoteValue(const std::string& key, const std::string& text) {
  if (key.empty()) return Fail("which key?");
  // Because empty text means clear, an override cannot itself be an empty string.
  if (text.empty()) {
    RemoteValueOverrides::ForThisRun().Clear(key);
    return Done(key + " answers from its sources again");
  }
  RemoteValueOverrides::ForThisRun().Set(key, text);
  return Done(key + " = " + text + " for this run");
}

DevResult EnterLevel(const std::string& levelId) {
  PlaygroundsManager* playgrounds = Director::Playgrounds();
  ContentManager* content = Director::Content();
  if (!playgrounds || !content) return Fail("the game is still starting");
  // The config is tried first because it carries the level's own settings; an id that has only a
  // preset is entered as LevelType::Default. Both callbacks copy levelId, as the reference may no
  // longer be valid when they run.
  if (LevelConfig* config = content->GetLevelConfig(levelId)) {
    playgrounds->EnterGameplay(*config, [levelId](bool entered) { Entered(levelId, entered); });
    return Done("entering " + levelId);
  }
  if (const LevelPreset* preset = content->GetLevelPreset(levelId)) {
    playgrounds->EnterGameplay(*preset, LevelType::Default, [levelId](bool entered) { Entered(levelId, entered); });
    return Done("entering " + levelId + " (not on the map)");
  }
  return Fail("no level '" + levelId + "'");
}

DevResult EnterDaily(std::optional<engine::DateTime> day) {
  PlaygroundsManager* playgrounds = Director::Playgrounds();
  ContentManager* content = Director::Content();
  if (!playgrounds || !content) return Fail("the game is still starting");
  const engine::DateTime when = day.value_or(engine::Platform::Clock().LocalNow());
  for (const DailyChallenge& month : content->Settings().dailyChallenges) {
    // The end is exclusive: a moment equal to EndDate falls outside this month and can match one
    // that begins there.
    if (when < month.BeginDate() || when >= month.EndDate()) continue;
    // Whole days since the month began, counted from 0. With a begin at midnight on the 1st, 15:00
    // on the 3rd is 2 days and 15 hours later, which floors to 2 and picks the third level.
    const auto index = std::chrono::floor<std::chrono::days>(when - month.BeginDate()).count();
    // The month matches but has no level for this day, so the search stops and the action fails
    // below.
    if (index < 0 || index >= month.LevelsCount()) break;
    LevelConfig config;
    config.id = month.Levels()[static_cast<std::size_t>(index)];
    config.type = LevelType::Daily;
    const int challengeId = month.Id();
    // Copied out so that both the callback and the answer can name the level without relying on
    // the local config.
    const std::string id = config.id;
    playgrounds->EnterGameplay(config, [id, challengeId](bool entered) {
      // The challenge is recorded only once the level has really opened. The Inventory is fetched
      // again here rather than captured, because the callback may run later.
      if (Inventory* inventory = Director::Inventory(); inventory && entered) {
        inventory->IsLastStartedLevelFromChallenge(true);
        inventory->LastStartedChallengeLevelChallengeId(challengeId);
      }
      Entered(id, entered);
    });
    return Done("entering the daily level " + id + " of " + engine::FormatLocalDateTime(when).substr(0, 10));
  }
  return Fail("no daily level on " + engine::FormatLocalDateTime(when).substr(0, 10));
}

DevResult EnterMap() {
  PlaygroundsManager* playgrounds = Director::Playgrounds();
  if (!playgrounds) return Fail("the game is still starting");
  playgrounds->EnterCollection([](bool entered) { Entered("the map", entered); });
  return Done("back to the map");
}

DevResult CompleteSegment() {
  PuzzleController* board = Board();
  Puzzle* puzzle = board ? board->Data() : nullptr;
  if (!puzzle || !puzzle->IsInitialized()) return Fail("no level on the board");
  if (puzzle->IsComplete()) return Fail("the picture is complete");
  // Remembered so that the loops stop as soon as the board moves on; otherwise they would go on to
  // fill the next segment too.
  const int segment = puzzle->CurrentSegmentIndex();
  // Line by line as the player would; each line may fill triangles and open the next segment.
  for (bool added = true; added && puzzle->CurrentSegmentIndex() == segment && !puzzle->IsComplete();) {
    // A further pass is earned only by adding a line, which may make other pairs available. When a
    // whole pass adds none, the loop ends instead of spinning on lines the controller refuses.
    added = false;
    const int count = static_cast<int>(puzzle->Vertices().size());
    for (int a = 0; a < count && puzzle->CurrentSegmentIndex() == segment; ++a) {
      // Starting b after a visits each pair once: with three vertices 0-1, 0-2, then 1-2.
      for (int b = a + 1; b < count && puzzle->CurrentSegmentIndex() == segment; ++b) {
        PuzzleVertex& va = puzzle->Vertices()[static_cast<std::size_t>(a)];
        if (!va.ContainsRequiredAvailableConnection(b) || puzzle->IsConnectionExists(a, b)) continue;
        if (board->TryAddConnection(a, b)) added = true;
        // Adding a line can finish the level, so the board is looked up again before `puzzle` is
        // used. If it is gone or holds another puzzle, the old pointer must not be read any more,
        // and the action answers at once.
        board = Board();
        if (!board || board->Data() != puzzle) return Done("segment " + std::to_string(segment + 1) + " completed");
      }
    }
  }
  // Still in the same segment after a pass without progress means that some required lines could
  // not be added.
  if (puzzle->CurrentSegmentIndex() == segment && !puzzle->IsComplete())
    return Fail("wrong lines block the segment; undo them first");
  return Done("segment " + std::to_string(segment + 1) + " completed");
}

DevResult SetAutoPlayer(bool on) {
  PuzzleController* board = Board();
  if (!board) return Fail("no level on the board");
  if (!on) {
    board->AutoPlayer().Deactivate();
    return Done("auto player stopped");
  }
  // Answering here keeps a second Activate from being started over a run in progress.
  if (board->AutoPlayer().IsActive()) return Done("the auto player is already playing");
  // The run is not awaited, so the command answers while the auto player goes on; the board's
  // lifetime token is passed along with it.
  engine::FireAndForget(board->AutoPlayer().Activate(board->LifetimeToken()), "developer auto player");
  return Done("auto player started");
}

bool IsAutoPlayerOn() {
  PuzzleController* board = Board();
  return board && board->AutoPlayer().IsActive();
}

DevResult SetNow(engine::DateTime now) {
  // The clock runs on with the game's unscaled time; start it where that time gives `now`.
  const engine::Engine* engine = engine::Engine::Current();
  // Example: with 90 seconds elapsed and 12:00:00 wanted, the clock starts at 11:58:30, and adding
  // the 90 seconds gives 12:00:00. Without an engine nothing is subtracted.
  const double elapsed = engine ? engine->Time().unscaledTime : 0.0;
  const auto start = now - std::chrono::round<engine::DateTicks>(std::chrono::duration<double>(elapsed));
  engine::Platform::UseClock(std::make_shared<engine::GameClock>(start));
  return Done("the game clock is at " + engine::FormatLocalDateTime(now));
}

// Based on the clock as it stands, so shifts add up: +3h and then -1h leaves it two hours ahead.
DevResult ShiftClock(engine::DateTicks by) { return SetNow(engine::Platform::Clock().LocalNow() + by); }

}  // namespace plenora::devtools

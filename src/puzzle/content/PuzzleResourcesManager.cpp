/*
 * Loads a level's picture and then its model as coroutines, keeping each handle in a member until
 * Dispose. The picture comes from the binary file when that is usable and otherwise from the JSON.
 * pictureRead_ marks that a read has begun, so later calls wait for it or take its outcome instead
 * of reading again, and Dispose clears that mark.
 */
#include "puzzle/content/PuzzleResourcesManager.h"

#include "engine/log/Log.h"
#include "engine/platform/assets/AssetLoader.h"
#include "engine/task/TaskCompletionSource.h"
#include "puzzle/model/preset/PuzzlePresetBinary.h"
#include "puzzle/model/preset/PuzzlePresetReader.h"

namespace plenora {
namespace {

// Completes when the load ends; a load released before it ends cancels the wait.
template <class T>
engine::Task<void> WhenLoaded(const engine::AssetHandle<T>& handle) {
  engine::TaskCompletionSource<void> loaded;
  engine::Task<void> task = loaded.GetTask();
  handle.Completed([loaded](const engine::AssetHandle<T>&) mutable { loaded.TrySetResult(); });
  return task;
}

}  // namespace

engine::Task<LoadStatus> PuzzleResourcesManager::LoadAllResources(const LevelPreset& levelPreset) {
  // Results are awaited into variables first: g++ 12 crashes on a co_await inside an if condition.
  const LoadStatus puzzleStatus = co_await LoadPuzzle(levelPreset);
  // A failed picture does not call Dispose, so pictureRead_ stays set and the next call fails
  // without reading again. A failed model does call it, and the next call starts from nothing.
  if (puzzleStatus != LoadStatus::Succeeded) co_return LoadStatus::Failed;
  const LoadStatus modelStatus = co_await LoadModel(levelPreset);
  if (modelStatus == LoadStatus::Succeeded) co_return LoadStatus::Succeeded;
  engine::Log::Error("[Content] level '" + levelPreset.ID() + "': model '" + levelPreset.modelReference +
                     "' did not load; the level is not played");
  Dispose();
  co_return LoadStatus::Failed;
}

engine::Task<LoadStatus> PuzzleResourcesManager::LoadPuzzle(const LevelPreset& levelPreset) {
  // A picture loaded before answers as it did then: a failed one never turns into success.
  if (!pictureRead_) {
    // This is set before the first wait, so a call that arrives during the read takes the branch
    // below and does not start a second one.
    pictureRead_.emplace();
    // The copy completes the same task as the member, and using it at the end does not touch the
    // member, which Dispose can reset during a wait.
    engine::TaskCompletionSource<void> read = *pictureRead_;
    const std::string binary = PuzzlePresetBinary::PathBeside(levelPreset.PuzzleReference());
    if (!binary.empty() && assets_.Exists(binary)) {
      co_await ReadBinary(binary);
    }
    // puzzle_ is still empty here either because there is no binary file or because ReadBinary
    // could not use it.
    if (!puzzle_) {
      co_await ReadJson(levelPreset);
    }
    if (!puzzle_) {
      engine::Log::Error("[Content] level '" + levelPreset.ID() + "': picture '" + levelPreset.PuzzleReference() +
                         "' cannot be played");
    }
    // The read is reported as ended even when it failed; those waiting learn the outcome from
    // puzzle_, not from the task.
    read.TrySetResult();
  } else if (!pictureRead_->IsCompleted()) {
    engine::Task<void> read = pictureRead_->GetTask();
    co_await read;
  }
  co_return puzzle_ ? LoadStatus::Succeeded : LoadStatus::Failed;
}

engine::Task<void> PuzzleResourcesManager::ReadBinary(const std::string& address) {
  binaryHandle_ = assets_.LoadBytesAsync(address);
  co_await WhenLoaded(binaryHandle_);
  if (binaryHandle_.Status() == LoadStatus::Succeeded) {
    puzzle_ = PuzzlePresetBinary::Read(binaryHandle_.Result(), address);
  }
  if (puzzle_) co_return;
  // The JSON beside it holds the same picture; the bad file's reason is logged already.
  engine::Log::Warning("[Content] '" + address + "' is not usable; reading the JSON picture instead");
  assets_.Release(binaryHandle_);
  // Emptying the handle keeps Dispose from releasing it a second time.
  binaryHandle_ = {};
}

engine::Task<void> PuzzleResourcesManager::ReadJson(const LevelPreset& levelPreset) {
  puzzleHandle_ = levelPreset.LoadPuzzle(assets_);
  co_await WhenLoaded(puzzleHandle_);
  if (puzzleHandle_.Status() == LoadStatus::Succeeded) {
    puzzle_ = PuzzlePresetReader::Read(puzzleHandle_.Result(), puzzleHandle_.Address());
  }
}

engine::Task<LoadStatus> PuzzleResourcesManager::LoadModel(const LevelPreset& levelPreset) {
  // A level without a model counts as loaded, so its picture alone is enough for play.
  if (!levelPreset.ContainsModel() || modelHandle_.IsValid()) co_return LoadStatus::Succeeded;
  modelHandle_ = levelPreset.LoadModel(assets_);
  co_await WhenLoaded(modelHandle_);
  co_return modelHandle_.Status();
}

const std::vector<std::uint8_t>* PuzzleResourcesManager::Model() const {
  // The pointer leads into the handle's result, so it must not be used after Dispose.
  return modelHandle_.IsValid() && modelHandle_.Status() == LoadStatus::Succeeded ? &modelHandle_.Result() : nullptr;
}

void PuzzleResourcesManager::Dispose() {
  if (binaryHandle_.IsValid()) assets_.Release(binaryHandle_);
  if (puzzleHandle_.IsValid()) assets_.Release(puzzleHandle_);
  if (modelHandle_.IsValid()) assets_.Release(modelHandle_);
  // The emptied handles make a repeated call harmless, which matters because the destructor calls
  // this again after a failed model. Resetting puzzle_ ends the life of the picture that Puzzle()
  // pointed to.
  binaryHandle_ = {};
  puzzleHandle_ = {};
  modelHandle_ = {};
  puzzle_.reset();
  pictureRead_.reset();
}

}  // namespace plenora

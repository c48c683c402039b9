/*
 * Loads a level's picture in two steps: StartPictureLoad finds the preset and hands back a load in
 * progress, and ReadPicture parses the text once that load has succeeded.
 */
#include "meta/challenge/ChallengePicture.h"

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "frame/director/Director.h"
#include "puzzle/content/ContentManager.h"
#include "puzzle/content/LevelPreset.h"
#include "puzzle/model/preset/PuzzlePresetReader.h"

namespace plenora {

bool StartPictureLoad(const std::string& levelId, engine::AssetHandle<std::string>& load) {
  ContentManager* content = Director::Content();
  const LevelPreset* preset = content ? content->GetLevelPreset(levelId) : nullptr;
  if (!preset) {
    engine::Log::Error(levelId + "is null ==========");
    return false;
  }
  // The caller's handle is written only on this path; after a false return it is as it was.
  load = preset->LoadPuzzle(engine::Platform::Assets());
  return true;
}

std::shared_ptr<const PuzzlePreset> ReadPicture(const engine::AssetHandle<std::string>& load) {
  // An invalid handle gives null silently, while a load that has not succeeded is also logged.
  if (!load.IsValid() || load.Status() != engine::AsyncOperationStatus::Succeeded) {
    if (load.IsValid()) engine::Log::Warning("[Challenge] the picture " + load.Address() + " did not load");
    return nullptr;
  }
  auto preset = PuzzlePresetReader::Read(load.Result(), load.Address());
  if (!preset) return nullptr;  // the reader said why
  return std::make_shared<const PuzzlePreset>(std::move(*preset));
}

}  // namespace plenora

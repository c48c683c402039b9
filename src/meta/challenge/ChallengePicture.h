#pragma once
// A daily level's picture for the calendar: its preset, loaded by address and drawn as a
// thumbnail.
#include <memory>
#include <string>

#include "engine/platform/assets/AssetHandle.h"

namespace plenora {

class PuzzlePreset;

// Starts loading the level's picture; false, with levelId + "is null ==========" logged, when
// the build has no such level.
bool StartPictureLoad(const std::string& levelId, engine::AssetHandle<std::string>& load);
// The loaded picture, or nothing (logged) when it did not load or does not read.
std::shared_ptr<const PuzzlePreset> ReadPicture(const engine::AssetHandle<std::string>& load);

}  // namespace plenora

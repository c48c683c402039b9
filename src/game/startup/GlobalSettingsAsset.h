#pragma once
// The game's settings asset "GlobalSettings": names the settings asset of each subsystem and
// carries the developer switch. A missing or unreadable asset, or a missing entry, falls back
// to the subsystem's default asset name (logged), so start-up always has every record.
#include "frame/director/GlobalSettings.h"

namespace plenora::GlobalSettingsAsset {

GlobalSettings Load(const std::string& name = "GlobalSettings");

}  // namespace plenora::GlobalSettingsAsset

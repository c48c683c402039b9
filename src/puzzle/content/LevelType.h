#pragma once
// How a level is offered and rewarded. Stored by name in the levels progression ("Rewarded").
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace plenora {

enum class LevelType { Default = 0, Rewarded = 1, Premium = 2, Tutorial = 3, Daily = 4 };

std::string_view LevelTypeName(LevelType type);
// Exact, case-sensitive names; nothing for an unknown name.
std::optional<LevelType> TryParseLevelType(std::string_view name);

// Reads a name, or the enumerator's number; anything else is an error (the whole value is unreadable).
void from_json(const nlohmann::json& json, LevelType& type);
void to_json(nlohmann::json& json, LevelType type);

}  // namespace plenora

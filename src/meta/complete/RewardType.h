#pragma once
// What a reward pays. Stored and compared as its number.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace plenora {

enum class RewardType : std::int32_t { None = 0, Hints = 1, Gems = 2 };

// A name ("Gems") or the number; anything else is an error (the whole value is unreadable).
void from_json(const nlohmann::json& json, RewardType& type);

}  // namespace plenora

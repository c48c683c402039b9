#pragma once
// The type the game reads each remote key as, so that a downloaded value of another type is
// refused before it replaces a value the game can use.
#include <string>

#include <nlohmann/json.hpp>

namespace plenora::RemoteConfigKeys {

// True when `key` is not one the game reads, or `value` converts to the type it is read as;
// otherwise false with that type's name in `expected`.
bool FitsKnownType(const std::string& key, const nlohmann::ordered_json& value, std::string& expected);

}  // namespace plenora::RemoteConfigKeys

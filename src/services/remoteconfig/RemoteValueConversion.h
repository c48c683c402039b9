#pragma once
// How the web source turns a stored JSON token into the reader's type: directly first (numbers
// and numeric text to integers, booleans and their text to bool, any scalar to text, enumerators
// by name or number, records structurally), then by reading the token's text as JSON.
#include <nlohmann/json.hpp>

#include "services/remoteconfig/RemoteValueTarget.h"

namespace plenora {

bool TryConvertValue(const nlohmann::ordered_json& token, const RemoteValueTarget& target);

}  // namespace plenora
